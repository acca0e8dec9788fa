#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "runtime/Host.h"
#include "runtime/Controls.h"
#include "runtime/Scene.h"

namespace zorb::screen {

// What the keyboard reaches in a scene, in tab order: its visible buttons
// (by number), then the pictures and then the labels that react to a click
// (by number), so that every scene can be played without a mouse.
std::vector<VisualControl*> tabOrder(const Scene& scene);

// The visible button of `scene` captioned `caption` ("↑"), or nullptr.
CommandButton* visibleButton(const Scene& scene, std::string_view caption);

// How long (game time) the focus waits for a control that hid while it had
// the focus. The arrows hide for the few milliseconds of a step's check
// chain (longer only inside message boxes, when the clock stands still);
// a control that stays hidden longer has gone for good (the tapping game's
// スタート), and the focus moves on to the next one.
inline constexpr GameTime kFocusWaitMs = 1000;

// The keyboard focus, as a windowed form runtime keeps it: a control of the
// front window. Shared by every window system.
class Focus {
public:
    // Follows the screen at game time `now`. Another window in front takes
    // the focus on its first control in tab order, or on none when
    // `startUnfocused` (a window whose first control would end the game).
    // A focused control that hides keeps the focus, which comes back to it
    // when it shows again; only when other controls appear in its place
    // (the next part of a dialogue) does the focus go to the first of them,
    // and when it stays hidden past kFocusWaitMs to the next visible one.
    // True when the focused control changed.
    bool follow(Scene* front, GameTime now, bool startUnfocused = false);
    // Tab (+1) and Shift+Tab (-1), wrapping round the visible controls.
    void move(int direction);
    // The scene unloaded: shown again, it takes the focus afresh.
    void forget(const Scene& scene);
    void clear();

    // The focused control while it is on the screen: what Space presses and
    // what the focus rectangle marks. nullptr while it waits for a hidden one.
    VisualControl* control() const { return control_ && control_->visible() ? control_ : nullptr; }
    // The control the focus is on or waits for.
    VisualControl* target() const { return control_; }

private:
    Scene* scene_ = nullptr;
    VisualControl* control_ = nullptr;
    bool unfocused_ = false;               // started on none; stays so until moved
    std::vector<VisualControl*> lastSeen_;  // the tab order while control_ was visible
    std::optional<GameTime> hiddenSince_;
};

}  // namespace zorb::screen
