/*
 * Implements the screen's strokes, pictures and text measurement on an SDL renderer and SDL_ttf.
 * It keeps four caches: picture textures keyed by name, resolution and device size; text textures
 * keyed by setting and colour; ink boxes keyed by setting; and condensed fonts keyed by size and
 * resolution. Each cache is emptied whole when it reaches its limit. rescaled() empties all of
 * them and the font sets, because pixel sizes change with the scale. render() is shared by ink()
 * and text(), so measuring and drawing see the same pixels.
 */
#include "desktop/SdlCanvas.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace zorb::desktop {

using screen::FaceSize;
using screen::Pixels;
using screen::TextSetting;

namespace {

// Rendered text kept until a change of scale or until there is more than this.
constexpr std::size_t kMaxTexts = 600;
// Condensed faces kept open for setting labels.
constexpr std::size_t kMaxCondensedFaces = 48;

// The colour is read as 0xRRGGBB: 0x336699 gives r 0x33, g 0x66, b 0x99. Bits above the low 24 are
// masked off, and alpha is always opaque.
SDL_Color sdlColor(Color c) {
    return {static_cast<Uint8>((c >> 16) & 0xFF), static_cast<Uint8>((c >> 8) & 0xFF),
            static_cast<Uint8>(c & 0xFF), 255};
}

SDL_Rect sdlRect(const Pixels& p) { return {p.x, p.y, p.w, p.h}; }

// The key holds every line ended by a newline, then a unit-separator byte so line text cannot run
// into the face fields, then size, weight, both resolutions, the latin flag and alignment. A
// 12-pixel bold centred face with width72 and height72 of 864 ends in "12b864x864c".
std::string settingKey(const TextSetting& text) {
    std::string key;
    for (const std::string& line : text.lines) {
        key += line;
        key += '\n';
    }
    key += '\x1f';
    key += std::to_string(text.face.pixels) + (text.face.bold ? "b" : "r") + std::to_string(text.face.width72) +
           "x" + std::to_string(text.face.height72) + (text.face.latin ? "L" : "") +
           (text.align == screen::Align::Centre ? "c" : "l");
    return key;
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, Pictures& pictures, Fonts& fonts, Fonts* latin)
    : renderer_(renderer), pictures_(pictures), fonts_(fonts), latin_(latin) {}

SdlCanvas::~SdlCanvas() {
    dropPictures();
    dropText();
    for (auto& [key, font] : condensed_) TTF_CloseFont(font);
}

void SdlCanvas::dropText() {
    for (auto& [key, texture] : textTextures_) SDL_DestroyTexture(texture);
    textTextures_.clear();
    inks_.clear();
}

void SdlCanvas::setLanguage(screen::Language language) {
    // Only picture textures are dropped: they were made from the previous language's pictures,
    // while text textures are keyed by their own characters.
    pictures_.setEnglish(language == screen::Language::English);
    for (auto& [name, texture] : pictureTextures_) SDL_DestroyTexture(texture);
    pictureTextures_.clear();
}

void SdlCanvas::rescaled() {
    dropText();
    fonts_.clear();
    if (latin_) latin_->clear();
    for (auto& [key, font] : condensed_) TTF_CloseFont(font);
    condensed_.clear();
    dropPictures();
}

// --- strokes --------------------------------------------------------------------

void SdlCanvas::setColor(Color c) {
    const SDL_Color sc = sdlColor(c);
    SDL_SetRenderDrawColor(renderer_, sc.r, sc.g, sc.b, 255);
}

void SdlCanvas::begin(Color background) {
    // The clip is lifted first so the clear covers the whole target, not the region the last frame
    // left clipped.
    SDL_RenderSetClipRect(renderer_, nullptr);
    setColor(background);
    SDL_RenderClear(renderer_);
}

void SdlCanvas::fill(const Pixels& rect, Color color) {
    setColor(color);
    const SDL_Rect r = sdlRect(rect);
    SDL_RenderFillRect(renderer_, &r);
}

void SdlCanvas::shade(const Pixels& rect, int alpha) {
    // Blending is on only for this fill and is set back afterwards, because the other strokes draw
    // with blending off.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, static_cast<Uint8>(std::clamp(alpha, 0, 255)));
    const SDL_Rect r = sdlRect(rect);
    SDL_RenderFillRect(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
}

void SdlCanvas::gradient(const Pixels& rect, Color leftColor, Color rightColor) {
    const SDL_Color left = sdlColor(leftColor), right = sdlColor(rightColor);
    const float x0 = static_cast<float>(rect.x), y0 = static_cast<float>(rect.y);
    const float x1 = static_cast<float>(rect.x + rect.w), y1 = static_cast<float>(rect.y + rect.h);
    // Two triangles cover the rectangle, with the left colour on both left corners and the right
    // colour on both right corners, so SDL interpolates across the width only.
    const SDL_Vertex v[4] = {{{x0, y0}, left, {0, 0}},
                             {{x1, y0}, right, {0, 0}},
                             {{x1, y1}, right, {0, 0}},
                             {{x0, y1}, left, {0, 0}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

void SdlCanvas::line(float x0, float y0, float x1, float y1, Color color) {
    setColor(color);
    SDL_RenderDrawLineF(renderer_, x0, y0, x1, y1);
}

void SdlCanvas::frame(const Pixels& rect, Color color) {
    setColor(color);
    const SDL_Rect r = sdlRect(rect);
    SDL_RenderDrawRect(renderer_, &r);
}

void SdlCanvas::dots(const Pixels& r, Color color) {
    setColor(color);
    std::vector<SDL_Point> dots;
    // Dots go on every second pixel of each edge, with the far edges at h−1 and w−1 so they stay
    // inside. A 4×3 rectangle at the origin gets (0,0), (2,0), (0,2), (2,2), (3,0) and (3,2);
    // corners may be listed twice.
    for (int x = r.x; x < r.x + r.w; x += 2) {
        dots.push_back({x, r.y});
        dots.push_back({x, r.y + r.h - 1});
    }
    for (int y = r.y; y < r.y + r.h; y += 2) {
        dots.push_back({r.x, y});
        dots.push_back({r.x + r.w - 1, y});
    }
    SDL_RenderDrawPoints(renderer_, dots.data(), static_cast<int>(dots.size()));
}

void SdlCanvas::clip(const Pixels* rect) {
    // A null rectangle lifts the clip.
    if (!rect) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect r = sdlRect(*rect);
    SDL_RenderSetClipRect(renderer_, &r);
}

// --- pictures ---------------------------------------------------------------

Size SdlCanvas::pictureSize(const std::string& name, bool hi) { return pictures_.get(name, hi).natural; }

// A picture is drawn from a raster of exactly the device pixels it covers,
// made once for that size: stretching while drawing lets the edge pixels
// blend with what lies past the picture's edge, which leaves thin grey lines
// between tiles and under sprites at every fractional scale.
void SdlCanvas::picture(const std::string& name, bool hi, const Pixels& to) {
    // An empty target draws nothing and adds nothing to the cache.
    if (to.empty()) return;
    const auto key = std::make_tuple(name, hi, to.w, to.h);
    auto it = pictureTextures_.find(key);
    if (it == pictureTextures_.end()) {
        // At the limit the cache is emptied whole, not trimmed.
        if (pictureTextures_.size() >= kMaxPictureTextures) dropPictures();
        SDL_Surface* source = pictures_.get(name, hi).surface;
        // The picture is resampled only when its size differs from the target. A null source gives
        // a null texture, and that null is cached too, so the lookup is not repeated.
        SDL_Surface* sized = source && (source->w != to.w || source->h != to.h) ? resampled(source, to.w, to.h) : nullptr;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, sized ? sized : source);
        // The texture keeps its own copy of the pixels, so the resampled surface is freed at once.
        if (sized) SDL_FreeSurface(sized);
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        it = pictureTextures_.emplace(key, texture).first;
    }
    // A cached null texture draws nothing.
    if (!it->second) return;
    const SDL_Rect r = sdlRect(to);
    SDL_RenderCopy(renderer_, it->second, nullptr, &r);
}

void SdlCanvas::dropPictures() {
    for (auto& [key, texture] : pictureTextures_) SDL_DestroyTexture(texture);
    pictureTextures_.clear();
}

// --- text -------------------------------------------------------------------

TTF_Font* SdlCanvas::font(const FaceSize& face) {
    // Opening at 1 point and 72 × pixels dpi gives full size. A resolution of zero, below zero or
    // above that value means full size. For 12 pixels the full value is 864, so a width72 of 648
    // opens the face three quarters as wide.
    const int natural = 72 * face.pixels;
    int width = face.width72, height = face.height72;
    if (width <= 0 || width > natural) width = natural;
    if (height <= 0 || height > natural) height = natural;
    // The latin set is used only when the face asks for it and one was given.
    Fonts& fonts = face.latin && latin_ ? *latin_ : fonts_;
    if (width == natural && height == natural) return fonts.get(face.pixels, face.bold);
    // The last field tells the two font sets apart, because the same size can be condensed in
    // each.
    const auto key = std::make_tuple(face.pixels, face.bold, width, height, &fonts == latin_);
    if (auto it = condensed_.find(key); it != condensed_.end()) return it->second;
    // At the limit every condensed face is closed and the map starts again.
    if (condensed_.size() >= kMaxCondensedFaces) {
        for (auto& [k, f] : condensed_) TTF_CloseFont(f);
        condensed_.clear();
    }
    // A face one point high at 72 × pixels dots per inch is `pixels` high;
    // a lower resolution draws the same outlines narrower (or lower), hinted
    // and rendered at the final size like any other text.
    const FaceFile& file = fonts.face();
    TTF_Font* opened = TTF_OpenFontIndexDPI(file.path.c_str(), 1, file.index, static_cast<unsigned>(width),
                                            static_cast<unsigned>(height));
    // A face that cannot be opened falls back to the full-size font. Nothing is cached, so the
    // open is tried again on the next call.
    if (!opened) return fonts.get(face.pixels, face.bold);
    TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
    if (face.bold) TTF_SetFontStyle(opened, TTF_STYLE_BOLD);
    condensed_.emplace(key, opened);
    return opened;
}

int SdlCanvas::width(const std::string& line, const FaceSize& face) {
    int w = 0, h = 0;
    // An empty line, or a measuring error, counts as zero width.
    if (line.empty() || TTF_SizeUTF8(font(face), line.c_str(), &w, &h) != 0) return 0;
    return w;
}

int SdlCanvas::lineSkip(const FaceSize& face) { return TTF_FontLineSkip(font(face)); }

SdlCanvas::Rendered SdlCanvas::render(const TextSetting& text, Color color) {
    TTF_Font* f = font(text.face);
    // Each line takes one line skip, so three lines are 3 × skip high whatever the glyphs' own
    // heights.
    const int skip = TTF_FontLineSkip(f);
    std::vector<SDL_Surface*> rendered;
    int width = 0;
    for (const std::string& line : text.lines) {
        // An empty line renders nothing but still takes its row in the height.
        SDL_Surface* s = line.empty() ? nullptr : TTF_RenderUTF8_Blended(f, line.c_str(), sdlColor(color));
        rendered.push_back(s);
        if (s) width = std::max(width, s->w);
    }
    Rendered out;
    const int height = skip * static_cast<int>(text.lines.size());
    // When every line is empty, or there are none, no surface is made and ink keeps its default
    // value.
    if (width > 0 && height > 0) {
        out.surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    }
    if (out.surface) {
        // The surface is cleared to zero (transparent) so the ink scan below finds only glyph
        // pixels.
        SDL_FillRect(out.surface, nullptr, 0);
        for (std::size_t i = 0; i < rendered.size(); ++i) {
            if (!rendered[i]) continue;
            // Copied without blending so each line's alpha lands as rendered, not mixed with the
            // cleared background.
            SDL_SetSurfaceBlendMode(rendered[i], SDL_BLENDMODE_NONE);
            SDL_Rect to{text.align == screen::Align::Centre ? (width - rendered[i]->w) / 2 : 0,
                        static_cast<int>(i) * skip, rendered[i]->w, rendered[i]->h};
            SDL_BlitSurface(rendered[i], nullptr, out.surface, &to);
        }
        // Where the ink is, so a line taller than its box can be placed
        // with its ink inside.
        int left = width, top = height, right = 0, bottom = 0;
        for (int y = 0; y < height; ++y) {
            // Rows are reached through the pitch, which can exceed width × 4. The box covers every
            // pixel with nonzero alpha, and bottom is simply overwritten because rows are scanned
            // top down.
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(out.surface->pixels) +
                                                              y * out.surface->pitch);
            for (int x = 0; x < width; ++x) {
                if ((row[x] >> 24) == 0) continue;
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
        }
        // right exceeds left only if some pixel had ink, so a fully transparent surface leaves the
        // default ink.
        if (right > left) out.ink = {left, top, right - left, bottom - top};
    }
    // SDL_FreeSurface ignores null, so the entries for empty lines need no check.
    for (SDL_Surface* s : rendered) SDL_FreeSurface(s);
    return out;
}

Pixels SdlCanvas::ink(const TextSetting& text) {
    const std::string key = settingKey(text);
    // Ink does not depend on colour, so the key leaves colour out, and one render in colour 0
    // serves every colour.
    if (auto it = inks_.find(key); it != inks_.end()) return it->second;
    if (inks_.size() >= kMaxTexts) inks_.clear();
    Rendered r = render(text, 0);
    SDL_FreeSurface(r.surface);
    return inks_.emplace(key, r.ink).first->second;
}

void SdlCanvas::text(const TextSetting& text, int x, int y, Color color) {
    // The colour is appended to the key, so the same text in two colours gets two textures.
    const std::string key = settingKey(text) + std::to_string(color);
    auto it = textTextures_.find(key);
    if (it == textTextures_.end()) {
        // dropText() clears the ink cache along with the textures.
        if (textTextures_.size() >= kMaxTexts) dropText();
        Rendered r = render(text, color);
        // A null texture is cached too, so text with nothing to draw is not rendered again every
        // frame.
        SDL_Texture* texture = r.surface ? SDL_CreateTextureFromSurface(renderer_, r.surface) : nullptr;
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(r.surface);
        it = textTextures_.emplace(key, texture).first;
    }
    if (!it->second) return;
    int w = 0, h = 0;
    // The texture is copied at its own size, unscaled, because it was rendered at its final pixel
    // size.
    SDL_QueryTexture(it->second, nullptr, nullptr, &w, &h);
    const SDL_Rect to{x, y, w, h};
    SDL_RenderCopy(renderer_, it->second, nullptr, &to);
}

SdlPainter::SdlPainter(SDL_Renderer* renderer, Pictures& pictures, Fonts& fonts, Fonts* latin)
    : canvas(renderer, pictures, fonts, latin), painter(canvas, canvas) {
    int w = screen::kScreenWidth, h = screen::kScreenHeight;
    // The view is fitted to the renderer's output size, which can differ from the screen's design
    // size.
    SDL_GetRendererOutputSize(renderer, &w, &h);
    painter.setView(screen::View::fit(w, h));
}

}  // namespace zorb::desktop
