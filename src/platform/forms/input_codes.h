#pragma once

#include <Qt>

class QKeyEvent;

namespace forms {

// The numbers the old platform gave its input events, which the handlers compare against.

// Button: 1 left, 2 right, 4 middle; a set of buttons ORs them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
int ButtonCode(Qt::MouseButtons buttons);
// Shift: 1 Shift, 2 Ctrl, 4 Alt.
int ShiftCode(Qt::KeyboardModifiers modifiers);
// KeyCode: the virtual-key number (F1 = 112, Esc = 27, 'C' = 67); 0 for a key without one.
int KeyCodeOf(const QKeyEvent& event);
// KeyAscii: the character a key types (Enter 13, Backspace 8, Esc 27); 0 when it types none.
int KeyAsciiOf(const QKeyEvent& event);

}  // namespace forms
