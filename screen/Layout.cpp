/*
 * Turns scenes and their controls, measured in twips, into pixel boxes on the screen, and answers
 * which window and control a point falls on. Layout remembers the positions of windows the player
 * dragged, keyed by scene; frame() prefers such a position, then the scene's own placement, then
 * centring, and the title and client boxes derive from the frame. paintOrder gives the
 * bottom-to-top drawing order, which hitTest walks in reverse, and windows lists the shown scenes
 * front first, so a point goes to the front window that holds it. With a positive reach, a touch
 * near a clickable control, but not on it, is given to the nearest one.
 */
#include "screen/Layout.h"

#include <algorithm>
#include <cmath>

#include "screen/Look.h"

namespace zorb::screen {

Box controlBox(const Control& control, const PictureSize& pictureSize) {
    switch (control.kind()) {
        case ControlKind::Image: {
            const auto& image = static_cast<const Image&>(control);
            const float x = twipsToPixels(image.left());
            const float y = twipsToPixels(image.top());
            // An image without a picture uses its own rectangle; with one, its box takes the
            // picture's natural size instead.
            if (image.picture().empty()) {
                return {x, y, twipsToPixels(image.rect().width), twipsToPixels(image.rect().height)};
            }
            const Size natural = pictureSize(image.picture());
            return {x, y, static_cast<float>(natural.width), static_cast<float>(natural.height)};
        }
        case ControlKind::Label:
        case ControlKind::CommandButton:
        case ControlKind::TextBox: {
            const Rect r = static_cast<const VisualControl&>(control).rect();
            return {twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width),
                    twipsToPixels(r.height)};
        }
        case ControlKind::Line: {
            const auto& line = static_cast<const Line&>(control);
            const float x0 = twipsToPixels(std::min(line.from().x, line.to().x));
            const float y0 = twipsToPixels(std::min(line.from().y, line.to().y));
            const float x1 = twipsToPixels(std::max(line.from().x, line.to().x));
            const float y1 = twipsToPixels(std::max(line.from().y, line.to().y));
            // The +1 gives a straight line a box one pixel thick rather than none: from (10, 5) to
            // (10, 20) the box is 1 wide and 16 high.
            return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
        }
        case ControlKind::Timer: break;
    }
    return {};
}

namespace {

// Images lie lowest, then lines, labels, and buttons and text boxes together; timers have no box
// and paintOrder leaves them out.
int layer(ControlKind kind) {
    switch (kind) {
        case ControlKind::Image: return 0;
        case ControlKind::Line: return 1;
        case ControlKind::Label: return 2;
        case ControlKind::CommandButton:
        case ControlKind::TextBox: return 3;
        case ControlKind::Timer: return 4;
    }
    return 4;
}

}  // namespace

std::vector<const Control*> paintOrder(const Scene& scene) {
    std::vector<const Control*> order;
    for (const Control* c : scene.controls()) {
        if (c->kind() != ControlKind::Timer) order.push_back(c);
    }
    // Stable: buttons and text fields keep the order they were declared in.
    std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
        const int la = layer(a->kind()), lb = layer(b->kind());
        if (la != lb) return la < lb;
        // Buttons and text boxes compare equal here, so the stable sort keeps their declared order
        // rather than sorting them by number.
        if (la == 3) return false;
        return a->number() < b->number();
    });
    return order;
}

Box Layout::frame(const Scene& scene) const {
    // The frame adds a border on both sides of the client area, and the frame top above it plus
    // one border below.
    const float w = twipsToPixels(scene.client().width) + 2 * kBorder;
    const float h = twipsToPixels(scene.client().height) + kFrameTop + kBorder;
    if (auto it = moved_.find(&scene); it != moved_.end()) {
        return {it->second.first, it->second.second, w, h};
    }
    if (scene.style().placed) {
        return {twipsToPixels(scene.style().placed->x), twipsToPixels(scene.style().placed->y), w, h};
    }
    // The window is centred and floored to whole pixels: a 301-pixel window on an 800-pixel screen
    // sits at floor(249.5) = 249.
    return {std::floor((kScreenWidth - w) / 2), std::floor((kScreenHeight - h) / 2), w, h};
}

Box Layout::title(const Scene& scene) const {
    const Box f = frame(scene);
    return {f.x + kBorder, f.y + kBorder, f.w - 2 * kBorder, static_cast<float>(kTitleHeight)};
}

Box Layout::client(const Scene& scene) const {
    const Box f = frame(scene);
    return {f.x + kBorder, f.y + kFrameTop, twipsToPixels(scene.client().width),
            twipsToPixels(scene.client().height)};
}

void Layout::moveTo(const Scene& scene, float x, float y) {
    // Keep a grip of the title bar on the desktop so the window can always
    // be dragged back.
    const Box f = frame(scene);
    // Either way, at least 40 pixels of the frame stay on the screen; the top may not go above the
    // screen or below kFrameTop from its bottom.
    x = std::clamp(x, 40 - f.w, static_cast<float>(kScreenWidth - 40));
    y = std::clamp(y, 0.0f, static_cast<float>(kScreenHeight - kFrameTop));
    // Rounded so the window sits on whole pixels; the position is kept by the scene's address and
    // frame() prefers it from then on.
    moved_[&scene] = {std::round(x), std::round(y)};
}

std::vector<Scene*> Layout::windows(const Runtime& runtime) const {
    const Box screen{0, 0, kScreenWidth, kScreenHeight};
    std::vector<Scene*> shown;
    for (Scene* s : runtime.zOrder()) {
        // A window wholly off the screen is not listed, so it takes no keys and no hits.
        if (s->loaded() && s->visible() && frame(*s).intersects(screen)) shown.push_back(s);
    }
    return shown;
}

namespace {

// How far a point lies from a box (0 inside it).
float distance(const Box& box, float x, float y) {
    // Each term is zero inside the box: for a box spanning x 10 to 20, x = 25 gives dx = 5, and x
    // = 15 gives 0.
    const float dx = std::max({box.x - x, 0.0f, x - (box.x + box.w)});
    const float dy = std::max({box.y - y, 0.0f, y - (box.y + box.h)});
    return std::hypot(dx, dy);
}

// The control with a click handler nearest the point within `reach`, of
// those not hidden under another window.
Control* nearestControl(const Runtime& runtime, const Layout& layout, const PictureSize& pictureSize,
                        Scene& scene, float x, float y, float reach) {
    const Box client = layout.client(scene);
    const std::vector<Scene*> windows = layout.windows(runtime);
    const auto self = std::find(windows.begin(), windows.end(), &scene);
    Control* best = nullptr;
    // Starting at reach, only controls within reach count. A tie does not skip, so the later
    // control in paint order, the upper one, wins.
    float bestDistance = reach;
    for (const Control* c : paintOrder(scene)) {
        if (!c->visible() || c->kind() == ControlKind::Line) continue;
        if (!static_cast<const VisualControl*>(c)->hasClickHandler()) continue;
        Box box = controlBox(*c, pictureSize);
        box.x += client.x;
        box.y += client.y;
        const float d = distance(box, x, y);
        if (d > bestDistance) continue;
        // The point on the control nearest the finger must be this window's.
        const float nx = std::clamp(x, box.x, box.x + box.w - 0.01f);
        const float ny = std::clamp(y, box.y, box.y + box.h - 0.01f);
        // Windows listed before this one are in front of it; if any frame covers that point, the
        // control cannot be reached there.
        const bool covered = std::any_of(windows.begin(), self, [&](Scene* over) {
            return layout.frame(*over).contains(nx, ny);
        });
        // A control sticking out of its window's client area cannot be reached through the part
        // outside it.
        if (covered || !client.contains(nx, ny)) continue;
        best = const_cast<Control*>(c);
        bestDistance = d;
    }
    return best;
}

}  // namespace

Hit hitTest(const Runtime& runtime, const Layout& layout, const PictureSize& pictureSize, float x,
            float y, float reach) {
    for (Scene* scene : layout.windows(runtime)) {
        Box near = layout.frame(*scene);
        if (!near.contains(x, y)) {
            // Just outside the front window, a finger still means its controls.
            if (reach <= 0) continue;
            near = {near.x - reach, near.y - reach, near.w + 2 * reach, near.h + 2 * reach};
            if (!near.contains(x, y)) continue;
            if (Control* c = nearestControl(runtime, layout, pictureSize, *scene, x, y, reach)) {
                return {Hit::Where::Control, scene, c};
            }
            // Near a window but near none of its controls, the point goes on to the windows
            // behind.
            continue;
        }
        Hit hit{Hit::Where::Desktop, scene, nullptr};
        const Box client = layout.client(*scene);
        if (!client.contains(x, y)) {
            // Inside the frame but outside the client area it is the title bar or the frame; on
            // the frame, with a reach, a nearby control wins.
            hit.where = layout.title(*scene).contains(x, y) ? Hit::Where::Title : Hit::Where::Frame;
            if (hit.where == Hit::Where::Frame && reach > 0) {
                if (Control* c = nearestControl(runtime, layout, pictureSize, *scene, x, y, reach)) {
                    hit.where = Hit::Where::Control;
                    hit.control = c;
                }
            }
            return hit;
        }
        hit.where = Hit::Where::Client;
        const auto order = paintOrder(*scene);
        // Walking the paint order backwards tests the topmost control first.
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            const Control* c = *it;
            if (!c->clickable() || !c->visible()) continue;
            Box box = controlBox(*c, pictureSize);
            box.x += client.x;
            box.y += client.y;
            if (box.contains(x, y)) {
                hit.where = Hit::Where::Control;
                hit.control = const_cast<Control*>(c);
                // A finger on a picture that does nothing means the button beside it.
                const bool acts = static_cast<const VisualControl*>(c)->hasClickHandler();
                // With a reach, a picture that does nothing stops the walk but stays the hit,
                // unless nearestControl finds a control with a handler within reach.
                if (reach > 0 && !acts) break;
                return hit;
            }
        }
        // This also covers a touch in the client area that lands on no control.
        if (reach > 0) {
            if (Control* c = nearestControl(runtime, layout, pictureSize, *scene, x, y, reach)) {
                hit.where = Hit::Where::Control;
                hit.control = c;
            }
        }
        return hit;
    }
    // No shown window holds the point: the default Hit.
    return {};
}

}  // namespace zorb::screen
