/*
 * Turns Qt's mouse buttons, modifiers and key events into the numbers the handlers compare
 * against. Each function reads only its argument and keeps no state.
 */
#include "platform/forms/input_codes.h"

#include <QKeyEvent>
#include <utility>

namespace forms {

namespace {

// Two Qt keys may share a code: Shift+Tab reaches Qt as Backtab, yet it is still key 9.
constexpr std::pair<int, int> kVirtualKeys[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},       {Qt::Key_Backtab, 9},  {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},    {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},    {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27},  {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},      {Qt::Key_Home, 36},    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},       {Qt::Key_Right, 39},    {Qt::Key_Down, 40},    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},
};

}  // namespace

// Left and right held together give 1 | 2 = 3; a button other than these three adds nothing.
int ButtonCode(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
         (buttons & Qt::MiddleButton ? 4 : 0);
}

int ShiftCode(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
         (modifiers & Qt::AltModifier ? 4 : 0);
}

int KeyCodeOf(const QKeyEvent& event) {
  const int key = event.key();
  // Qt numbers F1 to F24 in a row, so F5 gives 112 + 4 = 116.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
  // Letters, digits and the space bar have their character code as key number.
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9) ||
      key == Qt::Key_Space) {
    return key;
  }
  for (const auto& [qtKey, code] : kVirtualKeys) {
    if (qtKey == key) return code;
  }
  return 0;
}

int KeyAsciiOf(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Tab:
      return 9;
    // Qt gives Delete the text 0x7F, which the default branch would report as a typed character.
    case Qt::Key_Delete:
      return 0;
    default:
      // Only the first UTF-16 unit counts; a key without text, such as an arrow, gives 0.
      return event.text().isEmpty() ? 0 : event.text().at(0).unicode();
  }
}

}  // namespace forms
