#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <tuple>

#include "desktop/Face.h"
#include "desktop/Pictures.h"
#include "screen/Canvas.h"
#include "screen/Painter.h"

namespace zorb::desktop {

// The screen's strokes through an SDL renderer (the window's, or the
// software one drawing into a surface for a screenshot), and the game's
// face through SDL_ttf: text is rendered at its final pixel size into
// textures kept for the next frames.
class SdlCanvas final : public screen::Canvas, public screen::TextFace {
public:
    // `latin`, when there is one, sets English; else the Japanese face does.
    SdlCanvas(SDL_Renderer* renderer, Pictures& pictures, Fonts& fonts, Fonts* latin = nullptr);
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    // screen::Canvas
    void begin(Color background) override;
    void fill(const screen::Pixels& rect, Color color) override;
    void shade(const screen::Pixels& rect, int alpha) override;
    void gradient(const screen::Pixels& rect, Color left, Color right) override;
    void line(float x0, float y0, float x1, float y1, Color color) override;
    void frame(const screen::Pixels& rect, Color color) override;
    void dots(const screen::Pixels& rect, Color color) override;
    void picture(const std::string& name, bool hi, const screen::Pixels& to) override;
    Size pictureSize(const std::string& name, bool hi) override;
    void text(const screen::TextSetting& text, int x, int y, Color color) override;
    void clip(const screen::Pixels* rect) override;
    void rescaled() override;
    void setLanguage(screen::Language language) override;

    // screen::TextFace
    int width(const std::string& line, const screen::FaceSize& face) override;
    int lineSkip(const screen::FaceSize& face) override;
    screen::Pixels ink(const screen::TextSetting& text) override;

private:
    struct Rendered {
        SDL_Surface* surface = nullptr;  // ARGB8888, the lines one under the other
        screen::Pixels ink;
    };
    TTF_Font* font(const screen::FaceSize& face);
    Rendered render(const screen::TextSetting& text, Color color);
    void setColor(Color color);
    void dropText();

    SDL_Renderer* renderer_;
    Pictures& pictures_;
    Fonts& fonts_;
    Fonts* latin_;
    // Each picture at each device size it is drawn at.
    std::map<std::tuple<std::string, bool, int, int>, SDL_Texture*> pictureTextures_;
    static constexpr std::size_t kMaxPictureTextures = 1024;
    void dropPictures();
    std::map<std::string, SDL_Texture*> textTextures_;
    std::map<std::string, screen::Pixels> inks_;
    std::map<std::tuple<int, bool, int, int, bool>, TTF_Font*> condensed_;
};

// The painter drawing through SDL: a canvas and the painter that uses it,
// made together, the view fitted to the renderer's output.
struct SdlPainter {
    SdlCanvas canvas;
    screen::Painter painter;

    SdlPainter(SDL_Renderer* renderer, Pictures& pictures, Fonts& fonts, Fonts* latin = nullptr);
};

}  // namespace zorb::desktop
