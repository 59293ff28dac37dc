/*
 * Gives the title bar its buttons and its drag strip. In each button array element 0 is the image
 * on screen, and the handlers change its look by copying a picture from the hidden elements.
 * titleButtonsPlain is one flag for both buttons: a hover clears it, and moving over the strip
 * restores the normal faces and sets it. WireTitleBar connects these handlers.
 */
#include "mainwindow/title_bar.h"

#include "mainwindow/main_form.h"
#include "platform/forms/caption_drag.h"
#include "platform/forms/input_codes.h"
#include "platform/forms/mouse_pointer.h"
#include "ui/program_windows.h"

namespace mainwindow {
namespace {

constexpr double kButtonSide = 240;
using forms::kLeftButton;

void ShowTitleButtonFace(forms::ControlArray<forms::Image>& button, int element) {
  button[0].Picture = button[element].Picture.value();
}

void SetUpButton(forms::ControlArray<forms::Image>& button, const QString& tip) {
  for (int element = 0; element <= kTitlePressed; ++element) {
    button[element].Width = kButtonSide;
    button[element].Height = kButtonSide;
    // Elements 1..3 just store pictures and stay hidden.
    button[element].Visible = element == 0;
  }
  button[0].ToolTipText = tip;
  button[0].MousePointer = forms::kPointerCustom;
}

}  // namespace

TitleBar::TitleBar(forms::Container& window)
    : ImgClose{window, 0, kTitlePressed}, ImgMin{window, 0, kTitlePressed}, LbMove{window} {
  SetUpButton(ImgClose, QStringLiteral("关闭"));
  SetUpButton(ImgMin, QStringLiteral("最小化"));
  LbMove.Caption = QString();
}

void TitleButton_MouseMove(TitleBar& bar, forms::ControlArray<forms::Image>& button, int Index) {
  // Mouse moves arrive in a stream; once a hover face is shown the flag ends later calls here,
  // which also keeps a pressed face from being replaced by the hover face.
  if (Index != 0 || !bar.titleButtonsPlain) return;
  ShowTitleButtonFace(button, kTitleHover);
  bar.titleButtonsPlain = false;
}

void TitleButton_MouseDown(forms::ControlArray<forms::Image>& button, int Index) {
  if (Index == 0) ShowTitleButtonFace(button, kTitlePressed);
}

void TitleButton_MouseUp(forms::ControlArray<forms::Image>& button, int Index) {
  // Back to hover rather than normal; RestoreTitleButtons does the rest when the pointer moves on.
  if (Index == 0) ShowTitleButtonFace(button, kTitleHover);
}

void RestoreTitleButtons(TitleBar& bar) {
  if (bar.titleButtonsPlain) return;
  bar.titleButtonsPlain = true;
  ShowTitleButtonFace(bar.ImgClose, kTitleNormal);
  ShowTitleButtonFace(bar.ImgMin, kTitleNormal);
}

void DragByTitleBar(MainForm& form, const ui::ProgramWindows& windows, int Button, double X, double Y) {
  if (Button != kLeftButton) return;
  for (forms::AnyWindow* popup : {windows.Talk, windows.huifu}) {
    // Either window may be null and is then skipped.
    if (popup) popup->HideIfLoaded();
  }
  form.title.LbMove.MousePointer = forms::kPointerSizeAll;
  // X and Y are relative to the strip, while the drag wants a point in the window. With the strip
  // at 290, a press at X = 100 is passed as 390.
  forms::DragByCaption(form, form.title.LbMove.Left + X, form.title.LbMove.Top + Y);
}

void LbMove_MouseMove(TitleBar& bar) {
  // Undoes the sizing pointer that DragByTitleBar has set.
  bar.LbMove.MousePointer = forms::kPointerArrow;
  RestoreTitleButtons(bar);
}

void WireTitleBar(TitleBar& bar) {
  for (forms::ControlArray<forms::Image>* button : {&bar.ImgClose, &bar.ImgMin}) {
    // Each lambda copies the button pointer, so it keeps its own array after the loop moves on.
    // Both that pointer and bar refer into the TitleBar, which must therefore stay at its address.
    button->MouseMove = [&bar, button](int Index, int, int, double, double) {
      TitleButton_MouseMove(bar, *button, Index);
    };
    button->MouseDown = [button](int Index, int, int, double, double) {
      TitleButton_MouseDown(*button, Index);
    };
    button->MouseUp = [button](int Index, int, int, double, double) { TitleButton_MouseUp(*button, Index); };
  }
  bar.LbMove.MouseMove = [&bar](int, int, double, double) { LbMove_MouseMove(bar); };
}

}  // namespace mainwindow
