/*
 * Decides which control of the front window the keyboard reaches. tabOrder lists the visible
 * buttons, then the pictures and labels with a click handler; Focus::follow is called with the
 * current front scene and game time to keep the focused control in step with what is shown, and
 * move steps through the same order for Tab and Shift+Tab. Both keep in lastSeen_ the tab order
 * from while the focused control was visible, which is how the place of a control that has since
 * hidden is found. forget and clear drop everything, so the next scene takes the focus afresh.
 */
#include "screen/Focus.h"

#include <algorithm>

namespace zorb::screen {

std::vector<VisualControl*> tabOrder(const Scene& scene) {
    // Buttons first, then pictures, then labels; each kind by number.
    auto rank = [](const VisualControl* c) {
        switch (c->kind()) {
            case ControlKind::CommandButton: return 0;
            case ControlKind::Image: return 1;
            default: return 2;
        }
    };
    std::vector<VisualControl*> order;
    for (Control* c : scene.controls()) {
        // A hidden control never enters the order, so follow and move see it as absent.
        if (!c->visible()) continue;
        const ControlKind kind = c->kind();
        if (kind == ControlKind::CommandButton) {
            order.push_back(static_cast<VisualControl*>(c));
        } else if (kind == ControlKind::Image || kind == ControlKind::Label) {
            auto* v = static_cast<VisualControl*>(c);
            // A picture or label is reachable only when it reacts to a click.
            if (v->hasClickHandler()) order.push_back(v);
        }
    }
    // The sort is by rank, then by number: button 5, image 1 and button 2 come out as button 2,
    // button 5, image 1.
    std::stable_sort(order.begin(), order.end(), [&](const VisualControl* a, const VisualControl* b) {
        return rank(a) != rank(b) ? rank(a) < rank(b) : a->number() < b->number();
    });
    return order;
}

CommandButton* visibleButton(const Scene& scene, std::string_view caption) {
    for (Control* c : scene.controls()) {
        if (c->kind() != ControlKind::CommandButton || !c->visible()) continue;
        auto* button = static_cast<CommandButton*>(c);
        if (button->caption() == caption) return button;
    }
    return nullptr;
}

bool Focus::follow(Scene* front, GameTime now, bool startUnfocused) {
    const std::vector<VisualControl*> order = front ? tabOrder(*front) : std::vector<VisualControl*>{};
    VisualControl* was = control_;
    auto in = [](const std::vector<VisualControl*>& list, const VisualControl* c) {
        return std::find(list.begin(), list.end(), c) != list.end();
    };
    if (front != scene_) {
        scene_ = front;
        unfocused_ = startUnfocused;
        // A new front scene starts on its first control, or on none when it has none or asks to
        // start unfocused.
        control_ = order.empty() || unfocused_ ? nullptr : order.front();
        hiddenSince_.reset();
    } else if (control_ && in(order, control_)) {
        hiddenSince_.reset();
    } else if (control_) {
        // Hidden: wait for it, unless the window has moved on without it.
        if (!hiddenSince_) hiddenSince_ = now;
        // A visible control missing from lastSeen_ means the window has moved on, so the focus
        // goes to it at once.
        const auto fresh = std::find_if(order.begin(), order.end(),
                                        [&](const VisualControl* c) { return !in(lastSeen_, c); });
        if (fresh != order.end()) {
            control_ = *fresh;
            hiddenSince_.reset();
        } else if (now - *hiddenSince_ >= kFocusWaitMs) {
            // Here every visible control is in lastSeen_, so this finds the first one listed after
            // the hidden one: with lastSeen_ A B C and B hidden, it is C. With none after it, the
            // focus wraps to the first control.
            const auto rest = std::find_if(order.begin(), order.end(), [&](const VisualControl* c) {
                return std::find(lastSeen_.begin(), lastSeen_.end(), c) >
                       std::find(lastSeen_.begin(), lastSeen_.end(), control_);
            });
            control_ = rest != order.end() ? *rest : order.empty() ? nullptr : order.front();
            hiddenSince_.reset();
        }
    } else if (!unfocused_ && !order.empty()) {
        control_ = order.front();
    }
    // Updated only while the focused control is visible, so during a wait lastSeen_ still holds
    // the order from before it hid.
    if (control_ && in(order, control_)) lastSeen_ = order;
    return control_ != was;
}

void Focus::move(int direction) {
    if (!scene_) return;
    const std::vector<VisualControl*> order = tabOrder(*scene_);
    unfocused_ = false;
    hiddenSince_.reset();
    if (order.empty()) return;
    const long n = static_cast<long>(order.size());
    long i = 0;
    const auto at = std::find(order.begin(), order.end(), control_);
    if (at != order.end()) {
        // Adding n keeps the index non-negative for -1: with three controls, +1 from index 2 gives
        // (2+1+3)%3 = 0, and -1 from index 0 gives 2.
        i = (at - order.begin() + direction + n) % n;
    } else if (control_) {
        // From a hidden control: to the visible one after (or before) it.
        const auto seen = std::find(lastSeen_.begin(), lastSeen_.end(), control_);
        const auto next = std::find_if(order.begin(), order.end(), [&](const VisualControl* c) {
            return std::find(lastSeen_.begin(), lastSeen_.end(), c) > seen;
        });
        // The visible control that followed the hidden one in lastSeen_, or the first when none
        // did; Shift+Tab takes the one before that.
        i = next != order.end() ? next - order.begin() : 0;
        if (direction < 0) i = (i - 1 + n) % n;
    } else {
        // With nothing focused, Tab starts at the first control and Shift+Tab at the last.
        i = direction > 0 ? 0 : n - 1;
    }
    control_ = order[static_cast<std::size_t>(i)];
    lastSeen_ = order;
}

void Focus::forget(const Scene& scene) {
    // Only the focused scene's unloading clears the focus; any other scene leaves it as it is.
    if (scene_ == &scene) clear();
}

void Focus::clear() {
    scene_ = nullptr;
    control_ = nullptr;
    unfocused_ = false;
    lastSeen_.clear();
    hiddenSince_.reset();
}

}  // namespace zorb::screen
