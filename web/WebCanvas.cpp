/*
 * Carries the screen's drawing and text measuring onto the page's canvas through the page calls,
 * passing each Pixels rectangle on as x, y, w, h. A FaceSize's width72 and height72 become the
 * condense and lower factors the page applies to the face. lineSkip and the ascent are scaled by
 * the same lower factor, so ink measures and text draws lines at the same rows.
 */
#include "web/WebCanvas.h"

#include <algorithm>
#include <cmath>

#include "web/Bridge.h"

namespace zorb::web {

using screen::FaceSize;
using screen::Pixels;
using screen::TextSetting;

namespace {

// IPAPGothic: 2048 units to the em, the ascender at 1802.
constexpr int kFaceUnits = 2048;
constexpr int kFaceAscender = 1802;

// Each factor is 1 when width72 or height72 equals 72 × pixels. With pixels 16 and height72 1008,
// lower is 1008 / 1152 = 0.875.
float condenseOf(const FaceSize& face) { return static_cast<float>(face.width72) / (72.0f * face.pixels); }
float lowerOf(const FaceSize& face) { return static_cast<float>(face.height72) / (72.0f * face.pixels); }

// The face set lower is as much shorter, line for line.
int lowered(int pixels, const FaceSize& face) {
    // An unscaled face keeps pixels exactly and skips the float math. Otherwise the value is
    // rounded, so 16 at lower 0.875 gives 14, and the result is never below 1.
    return face.height72 == 72 * face.pixels ? pixels
                                              : std::max(1, static_cast<int>(std::lround(pixels * lowerOf(face))));
}

}  // namespace

// Rounds up: 16 pixels give (28832 + 2047) / 2048 = 15.
int faceAscent(int pixels) { return (kFaceAscender * pixels + kFaceUnits - 1) / kFaceUnits; }

void WebCanvas::begin(Color background) { page::beginFrame(background); }

void WebCanvas::fill(const Pixels& r, Color color) { page::fill(r.x, r.y, r.w, r.h, color); }

void WebCanvas::shade(const Pixels& r, int alpha) { page::shade(r.x, r.y, r.w, r.h, alpha); }

void WebCanvas::gradient(const Pixels& r, Color left, Color right) { page::gradient(r.x, r.y, r.w, r.h, left, right); }

void WebCanvas::line(float x0, float y0, float x1, float y1, Color color) { page::line(x0, y0, x1, y1, 1, color); }

void WebCanvas::frame(const Pixels& r, Color color) {
    // The four 1-pixel sides overlap at the corners, and an empty rectangle draws nothing.
    if (r.empty()) return;
    page::fill(r.x, r.y, r.w, 1, color);
    page::fill(r.x, r.y + r.h - 1, r.w, 1, color);
    page::fill(r.x, r.y, 1, r.h, color);
    page::fill(r.x + r.w - 1, r.y, 1, r.h, color);
}

void WebCanvas::dots(const Pixels& r, Color color) { page::dots(r.x, r.y, r.w, r.h, color); }

void WebCanvas::picture(const std::string& name, bool hi, const Pixels& to) {
    // A picture still on its way holds the frame back until it is in.
    if (!page::pictureReady(name, hi)) return;
    page::picture(name, hi, to.x, to.y, to.w, to.h);
}

void WebCanvas::clip(const Pixels* r) {
    if (r) {
        page::clip(r->x, r->y, r->w, r->h);
    } else {
        page::unclip();
    }
}

int WebCanvas::width(const std::string& line, const FaceSize& face) {
    // An empty line is 0 wide without asking the page.
    return line.empty() ? 0 : page::textWidth(line, face.pixels, face.bold, condenseOf(face));
}

int WebCanvas::lineSkip(const FaceSize& face) { return lowered(face.pixels, face); }

Pixels WebCanvas::ink(const TextSetting& text) {
    const int skip = lineSkip(text.face);
    // top starts below the last line, so the first inked line lowers it. right takes the width of
    // every non-empty line, even one whose ink comes out empty.
    int top = skip * static_cast<int>(text.lines.size()), bottom = 0, right = 0;
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
        if (text.lines[i].empty()) continue;
        right = std::max(right, width(text.lines[i], text.face));
        int t = 0, b = 0;
        page::textInk(text.lines[i], text.face.pixels, text.face.bold, condenseOf(text.face), lowerOf(text.face), t, b);
        if (b <= t) continue;
        top = std::min(top, static_cast<int>(i) * skip + t);
        bottom = std::max(bottom, static_cast<int>(i) * skip + b);
    }
    if (bottom <= top) return {};
    return {0, top, right, bottom - top};
}

void WebCanvas::text(const TextSetting& text, int x, int y, Color color) {
    const int skip = lineSkip(text.face);
    const int ascent = lowered(faceAscent(text.face.pixels), text.face);
    int widest = 0;
    if (text.align == screen::Align::Centre) {
        for (const std::string& line : text.lines) widest = std::max(widest, width(line, text.face));
    }
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
        const std::string& line = text.lines[i];
        if (line.empty()) continue;
        // Only Centre shifts a line, by half its difference from the widest, truncated: widest 100
        // and a line of 61 give 19. Every other alignment starts at x, and empty lines still keep
        // their slot.
        const int dx = text.align == screen::Align::Centre ? (widest - width(line, text.face)) / 2 : 0;
        page::text(line, x + dx, y + static_cast<int>(i) * skip + ascent, text.face.pixels, text.face.bold, color,
                   condenseOf(text.face), lowerOf(text.face));
    }
}

}  // namespace zorb::web
