#include "mainwindow/window_frame_controls.h"

#include "platform/forms/form.h"

namespace mainwindow {

namespace {

void DesignTitleButton(forms::ControlArray<forms::Image>& button, const QString& toolTip) {
  for (int i = 0; i <= 3; ++i) {
    button[i].Width = 240;
    button[i].Height = 240;
    button[i].Visible = i == 0;
  }
  button[0].ToolTipText = toolTip;
}

}  // namespace

WindowFrameControls::WindowFrameControls(forms::Form& window)
    : Skin{window}, ImgIcon{window}, lcaption{window}, LbMove{window}, ImgClose{window, 0, 3}, ImgMin{window, 0, 3} {
  Skin.Visible = false;
  lcaption.Caption = QStringLiteral("Pelsa逮Tolvek");
  lcaption.FontSize = 10.5;
  DesignTitleButton(ImgClose, QStringLiteral("关闭"));
  DesignTitleButton(ImgMin, QStringLiteral("最小化"));
}

}  // namespace mainwindow
