#pragma once

#include <string>

#include "screen/Canvas.h"

namespace zorb::screen {

// A canvas that writes down every command it passes on, one line each, so
// that what two backends were asked to draw can be compared line by line:
// "fill 0 0 800 680 3f6e7c", "text 12 40 000000 12r864x864 l 押す", …
class CanvasLog final : public Canvas {
public:
    explicit CanvasLog(Canvas& canvas, bool writing = true) : canvas_(canvas), writing_(writing) {}

    // Whether commands are written down, or only passed on.
    void setWriting(bool writing) { writing_ = writing; }
    bool writing() const { return writing_; }

    // The commands since the last begin(): the frame drawn last.
    const std::string& frame() const { return frame_; }

    void begin(Color background) override;
    void fill(const Pixels& rect, Color color) override;
    void shade(const Pixels& rect, int alpha) override;
    void gradient(const Pixels& rect, Color left, Color right) override;
    void line(float x0, float y0, float x1, float y1, Color color) override;
    void frame(const Pixels& rect, Color color) override;
    void dots(const Pixels& rect, Color color) override;
    void picture(const std::string& name, bool hi, const Pixels& to) override;
    Size pictureSize(const std::string& name, bool hi) override { return canvas_.pictureSize(name, hi); }
    void text(const TextSetting& text, int x, int y, Color color) override;
    void clip(const Pixels* rect) override;
    void rescaled() override { canvas_.rescaled(); }

private:
    void write(const std::string& line) {
        frame_ += line;
        frame_ += '\n';
    }
    Canvas& canvas_;
    bool writing_;
    std::string frame_;
};

}  // namespace zorb::screen
