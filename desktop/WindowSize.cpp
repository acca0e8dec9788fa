/*
 * Derives a window's scale and opening position from the display's usable rectangle. It allows for
 * the window manager's frame either as a fixed allowance or as measured extents.
 */
#include "desktop/WindowSize.h"

#include <algorithm>
#include <cmath>

#include "screen/Look.h"

namespace zorb::desktop {

float fittingScale(const SDL_Rect& usable) {
    const double fit = std::min(static_cast<double>(usable.w - kFrameAllowanceW) / screen::kScreenWidth,
                                static_cast<double>(usable.h - kFrameAllowanceH) / screen::kScreenHeight);
    // Above 1, the scale moves in quarter steps: a fit of 1.9 gives 1.75. Below 1 it moves in
    // twentieths, so 0.87 gives 0.85, and it never goes under 0.5.
    if (fit >= 1) return static_cast<float>(std::floor(fit * 4) / 4);
    return static_cast<float>(std::max(0.5, std::floor(fit * 20) / 20));
}

SDL_Point windowPlace(const SDL_Rect& usable, int w, int h) {
    // With the allowances of 48 and 16, top is 40 and side is 8.
    const int top = kFrameAllowanceH - kFrameAllowanceW / 2;  // the title bar above the window
    const int side = kFrameAllowanceW / 2;
    int x = usable.x + (usable.w - w) / 2;
    int y = usable.y + top + (usable.h - top - side - h) / 2;
    // Clamped so a window larger than the area keeps its top-left corner, title bar included, on
    // the screen.
    x = std::max(x, usable.x + side);
    y = std::max(y, usable.y + top);
    return {x, y};
}

SDL_Point framedPlace(const SDL_Rect& usable, int w, int h, const FrameExtents& frame) {
    const int fw = w + frame.left + frame.right, fh = h + frame.top + frame.bottom;
    const int fx = std::max(usable.x, usable.x + (usable.w - fw) / 2);
    const int fy = std::max(usable.y, usable.y + (usable.h - fh) / 2);
    return {fx + frame.left, fy + frame.top};
}

}  // namespace zorb::desktop
