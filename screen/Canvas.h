#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/Geometry.h"

namespace zorb::screen {

// A rectangle in device pixels: the output's own, after scaling.
struct Pixels {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool operator==(const Pixels&) const = default;
};

// The part two rectangles share (empty, at a's corner, when none).
inline Pixels intersect(const Pixels& a, const Pixels& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The game's face at a size. `pixels` is its em in device pixels; width72
// and height72 are its horizontal and vertical size in 72ths of a pixel:
// 72 × pixels is natural, less is condensed (or lowered).
struct FaceSize {
    int pixels = 1;
    bool bold = false;
    int width72 = 72;
    int height72 = 72;

    static FaceSize natural(int pixels, bool bold) { return {pixels, bold, 72 * pixels, 72 * pixels}; }
    bool isNatural() const { return width72 == 72 * pixels && height72 == 72 * pixels; }
    bool operator==(const FaceSize&) const = default;
};

enum class Align { Left, Centre };

// Lines of text set one under the other in one face, each line left-aligned
// or centred within the widest.
struct TextSetting {
    std::vector<std::string> lines;
    FaceSize face;
    Align align = Align::Left;
    bool operator==(const TextSetting&) const = default;
};

// What a backend knows of its face: how wide a line is, how far apart lines
// stand and where the ink of set text lies. All in device pixels.
class TextFace {
public:
    virtual ~TextFace() = default;
    virtual int width(const std::string& line, const FaceSize& face) = 0;
    virtual int lineSkip(const FaceSize& face) = 0;
    // The pixels that hold ink, from the setting's top-left; empty when none.
    virtual Pixels ink(const TextSetting& text) = 0;
};

// What a backend draws with, in device pixels. Everything the painter draws
// goes through these few strokes, so the window and the page draw the same.
class Canvas {
public:
    virtual ~Canvas() = default;
    // A new frame: the whole output in `background`, nothing clipped.
    virtual void begin(Color background) = 0;
    virtual void fill(const Pixels& rect, Color color) = 0;
    // Black at alpha/255 over what is there.
    virtual void shade(const Pixels& rect, int alpha) = 0;
    // From `left` at the left edge to `right` at the right.
    virtual void gradient(const Pixels& rect, Color left, Color right) = 0;
    // A line one device pixel wide from (x0, y0) to (x1, y1).
    virtual void line(float x0, float y0, float x1, float y1, Color color) = 0;
    // A one-pixel frame just inside `rect`.
    virtual void frame(const Pixels& rect, Color color) = 0;
    // A dotted one-pixel frame just inside `rect`: one pixel on, one off.
    virtual void dots(const Pixels& rect, Color color) = 0;
    // A picture's 2× raster when `hi`, stretched over `to`.
    virtual void picture(const std::string& name, bool hi, const Pixels& to) = 0;
    // A picture's natural size, in pixels at scale 1.
    virtual Size pictureSize(const std::string& name, bool hi) = 0;
    // Set text with its top-left at (x, y).
    virtual void text(const TextSetting& text, int x, int y, Color color) = 0;
    // Nothing is drawn outside `rect` from now on (anywhere, when null).
    virtual void clip(const Pixels* rect) = 0;
    // The scale changed: what the backend keeps for one scale may go.
    virtual void rescaled() {}
};

}  // namespace zorb::screen
