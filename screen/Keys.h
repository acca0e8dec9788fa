#pragma once

#include "screen/Layout.h"

namespace zorb::screen {

// The keys the game answers to, as every backend names them (the page
// sends these numbers).
enum class Key : int {
    None = 0, Up = 1, Right = 2, Down = 3, Left = 4, Enter = 5, Space = 6, Escape = 7, Tab = 8,
    F2 = 9, F5 = 10, F9 = 11, F11 = 12, F12 = 13
};

// Modifiers held with a key, as a set.
enum Modifier : int { Shift = 1, Alt = 2 };

// A gamepad's buttons, as every backend names them.
enum class PadButton { None, Up, Right, Down, Left, A, B, LeftShoulder, RightShoulder, Start };

// What a key does. The game itself takes no keys: as in a windowed form
// runtime, the arrows stand for the arrow buttons on the screen, Tab moves
// the focus between the front window's buttons, Space and Enter press the
// focused one, and Enter, Space and Escape press a message box's OK; F11
// (or Alt+Enter), F12 and the save keys belong to the desktop.
enum class KeyAction {
    None, Up, Right, Down, Left, Ok, Press, NextFocus, PreviousFocus, Fullscreen, Screenshot,
    QuickSave, QuickLoad, CheckpointLoad
};

KeyAction keyAction(Key key, int modifiers, bool boxOpen);

// What a gamepad button does: the same as the keys it stands for.
KeyAction padAction(PadButton button, bool boxOpen);

bool isArrow(KeyAction action);

// The visible button captioned with that arrow (↑ → ↓ ←) in the front
// window; nullptr when it has none.
CommandButton* arrowButton(const Runtime& runtime, const Layout& layout, KeyAction arrow);

}  // namespace zorb::screen
