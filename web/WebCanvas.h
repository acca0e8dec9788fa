#pragma once

#include <set>
#include <string>

#include "screen/Canvas.h"
#include "screen/Layout.h"

namespace zorb::web {

// The screen's strokes on the page's canvas, and the game's face as the
// page serves it (IPAPGothic as a web font, measured by the browser).
class WebCanvas final : public screen::Canvas, public screen::TextFace {
public:
    // `englishPictures`: the pictures with an English drawing of their own.
    WebCanvas(screen::PictureSize natural, std::set<std::string> englishPictures)
        : natural_(std::move(natural)), englishPictures_(std::move(englishPictures)) {}

    // screen::Canvas
    void begin(Color background) override;
    void fill(const screen::Pixels& rect, Color color) override;
    void shade(const screen::Pixels& rect, int alpha) override;
    void gradient(const screen::Pixels& rect, Color left, Color right) override;
    void line(float x0, float y0, float x1, float y1, Color color) override;
    void frame(const screen::Pixels& rect, Color color) override;
    void dots(const screen::Pixels& rect, Color color) override;
    void picture(const std::string& name, bool hi, const screen::Pixels& to) override;
    Size pictureSize(const std::string& name, bool) override { return natural_(name); }
    const screen::PictureSize& natural() const { return natural_; }
    void text(const screen::TextSetting& text, int x, int y, Color color) override;
    void clip(const screen::Pixels* rect) override;
    void setLanguage(screen::Language language) override { english_ = language == screen::Language::English; }

    // screen::TextFace
    int width(const std::string& line, const screen::FaceSize& face) override;
    int lineSkip(const screen::FaceSize& face) override;
    screen::Pixels ink(const screen::TextSetting& text) override;

private:
    screen::PictureSize natural_;
    std::set<std::string> englishPictures_;
    bool english_ = false;
};

// The face's own measures, as the window's text library takes them from
// IPAPGothic: a line is as many pixels high as the face's size, with the
// baseline this far down.
int faceAscent(int pixels);

}  // namespace zorb::web
