/*
 * Builds the window's frame controls on the window itself, hides the skin and gives the title its
 * text, font and automatic width.
 */
#include "mainwindow/window_frame_controls.h"

#include "platform/forms/form.h"

namespace mainwindow {

WindowFrameControls::WindowFrameControls(forms::Form& window)
    : Skin{window}, ImgIcon{window}, lcaption{window} {
  Skin.Visible = false;
  lcaption.Caption = QStringLiteral("Pelsa逮Tolvek");
  lcaption.SetFont(QStringLiteral("宋体"), 10.5, true);
  lcaption.AutoSize = true;
}

}  // namespace mainwindow
