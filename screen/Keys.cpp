/*
 * Maps keys and gamepad buttons to actions, and finds the on-screen arrow button an arrow action
 * stands for. keyAction and padAction are pure lookups in which an open message box narrows things
 * to OK and the desktop keys; arrowButton asks the layout for the shown windows and searches only
 * the front one.
 */
#include "screen/Keys.h"

#include "screen/Focus.h"

namespace zorb::screen {

KeyAction keyAction(Key key, int modifiers, bool boxOpen) {
    const bool alt = (modifiers & Alt) != 0;
    const bool shift = (modifiers & Shift) != 0;
    switch (key) {
        case Key::F11: return KeyAction::Fullscreen;
        case Key::F12: return KeyAction::Screenshot;
        case Key::F5: return KeyAction::QuickSave;
        // Shift+F9 loads the checkpoint; plain F9 loads the quick save.
        case Key::F9: return shift ? KeyAction::CheckpointLoad : KeyAction::QuickLoad;
        case Key::Enter:
            // Alt is checked before the box, so Alt+Enter toggles fullscreen even over a message
            // box.
            if (alt) return KeyAction::Fullscreen;
            return boxOpen ? KeyAction::Ok : KeyAction::Press;
        case Key::Space: return boxOpen ? KeyAction::Ok : KeyAction::Press;
        // Outside a box Escape does nothing.
        case Key::Escape: return boxOpen ? KeyAction::Ok : KeyAction::None;
        case Key::Tab:
            // With a box open, Tab and the arrows do nothing, so neither the focus nor a window
            // beneath the box can move.
            if (boxOpen) return KeyAction::None;
            return shift ? KeyAction::PreviousFocus : KeyAction::NextFocus;
        case Key::Up: return boxOpen ? KeyAction::None : KeyAction::Up;
        case Key::Right: return boxOpen ? KeyAction::None : KeyAction::Right;
        case Key::Down: return boxOpen ? KeyAction::None : KeyAction::Down;
        case Key::Left: return boxOpen ? KeyAction::None : KeyAction::Left;
        // F2 is named but gives no action here.
        case Key::F2:
        case Key::None: break;
    }
    return KeyAction::None;
}

KeyAction padAction(PadButton button, bool boxOpen) {
    switch (button) {
        case PadButton::Up: return boxOpen ? KeyAction::None : KeyAction::Up;
        case PadButton::Right: return boxOpen ? KeyAction::None : KeyAction::Right;
        case PadButton::Down: return boxOpen ? KeyAction::None : KeyAction::Down;
        case PadButton::Left: return boxOpen ? KeyAction::None : KeyAction::Left;
        case PadButton::A: return boxOpen ? KeyAction::Ok : KeyAction::Press;
        // B closes a box as Escape does, and does nothing otherwise.
        case PadButton::B: return boxOpen ? KeyAction::Ok : KeyAction::None;
        case PadButton::LeftShoulder: return boxOpen ? KeyAction::None : KeyAction::PreviousFocus;
        case PadButton::RightShoulder: return boxOpen ? KeyAction::None : KeyAction::NextFocus;
        // Start toggles fullscreen whether or not a box is open.
        case PadButton::Start: return KeyAction::Fullscreen;
        case PadButton::None: break;
    }
    return KeyAction::None;
}

bool isArrow(KeyAction action) {
    return action == KeyAction::Up || action == KeyAction::Right || action == KeyAction::Down ||
           action == KeyAction::Left;
}

CommandButton* arrowButton(const Runtime& runtime, const Layout& layout, KeyAction arrow) {
    const char* caption = nullptr;
    switch (arrow) {
        case KeyAction::Up: caption = "↑"; break;
        case KeyAction::Right: caption = "→"; break;
        case KeyAction::Down: caption = "↓"; break;
        case KeyAction::Left: caption = "←"; break;
        // Any action that is not an arrow gives nullptr without asking the layout.
        default: return nullptr;
    }
    // Only the window in front takes the keys: a machine or a box open over
    // a town must not let the town beneath it walk.
    const std::vector<Scene*> windows = layout.windows(runtime);
    // windows() lists the shown scenes front first, so front() is the window that takes the keys.
    if (windows.empty()) return nullptr;
    return visibleButton(*windows.front(), caption);
}

}  // namespace zorb::screen
