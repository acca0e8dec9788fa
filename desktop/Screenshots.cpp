/*
 * Draws the game screen without a display. An Impl owns an ARGB surface, a software renderer
 * drawing into it, and the canvas, command log and painter stacked on that renderer. paint()
 * builds the Impl on first use, remembers any failure to build it, and then paints the runtime's
 * current state. write() paints, then saves either the surface as a PNG or the logged canvas
 * commands.
 */
#include "desktop/Screenshots.h"

#include <SDL.h>

#include <cmath>
#include <fstream>

#include "desktop/Face.h"
#include "screen/Layout.h"
#include "screen/Look.h"
#include "desktop/SdlCanvas.h"
#include "desktop/Pictures.h"
#include "desktop/PngFile.h"
#include "screen/CanvasLog.h"

namespace zorb::desktop {

using namespace zorb::screen;

struct Screenshots::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Pictures pictures;
    Fonts fonts;
    Layout layout;  // nothing is ever dragged: every window stands where it opened
    std::unique_ptr<SdlCanvas> canvas;
    std::unique_ptr<CanvasLog> log;
    std::unique_ptr<Painter> painter;

    Impl(float scale, const std::string& assets)
        : pictures(assets.empty() ? Pictures::defaultDirectory() : assets), fonts(findFace()) {
        // The surface is the screen size times the scale, rounded: at scale 1.25 it is lround(1.25
        // × kScreenWidth) pixels wide.
        surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(std::lround(kScreenWidth * scale)),
                                                 static_cast<int>(std::lround(kScreenHeight * scale)), 32,
                                                 SDL_PIXELFORMAT_ARGB8888);
        if (!surface) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
        renderer = SDL_CreateSoftwareRenderer(surface);
        if (!renderer) {
            // The surface is freed here by hand because ~Impl never runs for a constructor that
            // throws.
            SDL_FreeSurface(surface);
            throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
        }
        canvas = std::make_unique<SdlCanvas>(renderer, pictures, fonts);
        log = std::make_unique<CanvasLog>(*canvas);
        // The painter draws through the log, which is built on the canvas, so write() can save a
        // frame's commands as well as its pixels.
        painter = std::make_unique<Painter>(*log, *canvas);
        painter->setView(View::fit(surface->w, surface->h));
    }
    // Teardown runs in the reverse order of building: the painter and log refer to the canvas, and
    // the canvas's textures belong to the renderer that draws into the surface.
    ~Impl() {
        painter.reset();
        log.reset();
        canvas.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

Screenshots::Screenshots(const Runtime& runtime, float scale, std::string assets)
    : runtime_(runtime), scale_(scale < 0.5f ? 1.0f : scale), assets_(std::move(assets)) {}

Screenshots::~Screenshots() = default;

std::string Screenshots::paint() {
    // Made at the first shot: a script that takes none needs no face.
    if (!impl_ && startError_.empty()) {
        try {
            impl_ = std::make_unique<Impl>(scale_, assets_);
        } catch (const std::exception& e) {
            startError_ = e.what();
        }
    }
    if (!impl_) return startError_;
    try {
        impl_->painter->paint(runtime_, impl_->layout);
    } catch (const std::exception& e) {
        // A picture missing or damaged, the face file gone: said as the
        // window says it, and the script ends on that line.
        return e.what();
    }
    // Flushed so the renderer's queued drawing is in the surface's pixels before savePng reads
    // them.
    SDL_RenderFlush(impl_->renderer);
    return {};
}

std::string Screenshots::write(const std::string& file) {
    if (std::string error = paint(); !error.empty()) return error;
    constexpr std::string_view kCommands = ".canvas";
    // A file named only ".canvas" is not longer than the suffix, so it is saved as a PNG.
    if (file.size() > kCommands.size() && file.ends_with(kCommands)) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << impl_->log->frame();
        out.close();
        return out ? std::string() : "cannot write " + file;
    }
    return savePng(impl_->surface, file);
}

}  // namespace zorb::desktop
