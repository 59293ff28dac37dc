#pragma once

#include "platform/forms/container.h"
#include "platform/forms/control_array.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"

namespace ui {
struct ProgramWindows;
}

namespace mainwindow {

class MainForm;

// The title bar of the table window's own frame, in twips of the window: the close and minimise
// buttons and the drag strip. Start-up places them on screens larger than the table.
struct TitleBar {
  explicit TitleBar(forms::Container& window);

  // Each button is an array of four images: 0 the button, and hidden, the pictures it takes:
  // 1 normal, 2 hover, 3 pressed.
  forms::ControlArray<forms::Image> ImgClose;
  forms::ControlArray<forms::Image> ImgMin;
  // The drag strip: transparent, no text.
  forms::Label LbMove;
  // True while both buttons show their normal pictures.
  bool titleButtonsPlain = true;
};

// The picture elements of a title-bar button.
inline constexpr int kTitleNormal = 1;
inline constexpr int kTitleHover = 2;
inline constexpr int kTitlePressed = 3;

// The buttons' hover and press handlers; only element 0 reacts.
void TitleButton_MouseMove(TitleBar& bar, forms::ControlArray<forms::Image>& button, int Index);
void TitleButton_MouseDown(forms::ControlArray<forms::Image>& button, int Index);
void TitleButton_MouseUp(forms::ControlArray<forms::Image>& button, int Index);
// The pointer over the drag strip or the bare window: both buttons go back to normal.
void RestoreTitleButtons(TitleBar& bar);
// The caption drag, with the left button only: the chat and quick-phrase windows hide and the
// window follows the pointer until the button is released.
void DragByTitleBar(MainForm& form, const ui::ProgramWindows& windows, int Button, double X, double Y);
void LbMove_MouseMove(TitleBar& bar);

// Hands the title bar's hover, press and strip-move events to their handlers; app wires the clicks
// and the drag.
void WireTitleBar(TitleBar& bar);

}  // namespace mainwindow
