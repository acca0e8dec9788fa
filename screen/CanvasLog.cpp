/*
 * Passes every drawing command on to the wrapped canvas unchanged and, while writing is on, first
 * appends one text line for it to frame_, which begin() empties. The helpers render rectangles as
 * four integers, colours as six hex digits and coordinates with two decimals, so that two backends
 * given the same commands produce identical lines.
 */
#include "screen/CanvasLog.h"

#include <cstdio>

namespace zorb::screen {

namespace {

std::string rect(const Pixels& r) {
    return std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.w) + " " + std::to_string(r.h);
}

// Only the low 24 bits are printed, so anything above them is dropped: 0xFF3F6E7C becomes
// "3f6e7c". Eight bytes hold the six digits and the NUL.
std::string hex(Color c) {
    char out[8];
    std::snprintf(out, sizeof out, "%06x", static_cast<unsigned>(c & 0xFFFFFF));
    return out;
}

// Two decimals make coordinates that differ only past the hundredth print alike: 3.14159 becomes
// "3.14".
std::string number(float v) {
    char out[32];
    std::snprintf(out, sizeof out, "%.2f", static_cast<double>(v));
    return out;
}

}  // namespace

void CanvasLog::begin(Color background) {
    // Cleared even while writing is off, so frame() never returns commands from before the latest
    // begin().
    frame_.clear();
    if (writing_) write("begin " + hex(background));
    canvas_.begin(background);
}

void CanvasLog::fill(const Pixels& r, Color color) {
    if (writing_) write("fill " + rect(r) + " " + hex(color));
    canvas_.fill(r, color);
}

void CanvasLog::shade(const Pixels& r, int alpha) {
    if (writing_) write("shade " + rect(r) + " " + std::to_string(alpha));
    canvas_.shade(r, alpha);
}

void CanvasLog::gradient(const Pixels& r, Color left, Color right) {
    if (writing_) write("gradient " + rect(r) + " " + hex(left) + " " + hex(right));
    canvas_.gradient(r, left, right);
}

void CanvasLog::line(float x0, float y0, float x1, float y1, Color color) {
    if (writing_) write("line " + number(x0) + " " + number(y0) + " " + number(x1) + " " + number(y1) + " " + hex(color));
    canvas_.line(x0, y0, x1, y1, color);
}

void CanvasLog::frame(const Pixels& r, Color color) {
    if (writing_) write("frame " + rect(r) + " " + hex(color));
    canvas_.frame(r, color);
}

void CanvasLog::dots(const Pixels& r, Color color) {
    if (writing_) write("dots " + rect(r) + " " + hex(color));
    canvas_.dots(r, color);
}

void CanvasLog::picture(const std::string& name, bool hi, const Pixels& to) {
    // The picture's resolution is written as a "2x/" or "1x/" prefix on its name.
    if (writing_) write("picture " + rect(to) + " " + (hi ? "2x/" : "1x/") + name);
    canvas_.picture(name, hi, to);
}

void CanvasLog::text(const TextSetting& text, int x, int y, Color color) {
    if (writing_) {
        // The face is written as its pixel size, "b" for bold or "r", then width72 "x" height72,
        // and " c" for centred or " l" otherwise; each line of the text follows after " |".
        std::string line = "text " + std::to_string(x) + " " + std::to_string(y) + " " + hex(color) + " " +
                           std::to_string(text.face.pixels) + (text.face.bold ? "b" : "r") +
                           std::to_string(text.face.width72) + "x" + std::to_string(text.face.height72) +
                           (text.align == Align::Centre ? " c" : " l");
        for (const std::string& l : text.lines) line += " |" + l;
        write(line);
    }
    canvas_.text(text, x, y, color);
}

void CanvasLog::clip(const Pixels* r) {
    // A null rectangle means the clip is lifted, written as "unclip".
    if (writing_) write(r ? "clip " + rect(*r) : std::string("unclip"));
    canvas_.clip(r);
}

}  // namespace zorb::screen
