/*
 * Creates the controls of the play area on the table window and gives them their first texts,
 * colours, fonts and sizes. The clock, its number, the first play button, the wealth figure and
 * the hint labels start hidden.
 */
#include "table/player/play_controls.h"

#include "platform/forms/color.h"
#include "ui/table_design_pictures.h"

namespace table {

namespace {

constexpr forms::Color kGreen = forms::RGB(0, 255, 0);

}  // namespace

// The two numbers after the window are the first and last index, both included: AnNiu gets 0 to 8,
// lbfont 0 to 2. Operation starts with element 0 alone, so the other buttons listed in the header
// do not exist yet when the constructor ends.
PlayControls::PlayControls(forms::Container& window)
    : AnNiu{window, 0, 8},
      Time_Img{window},
      Number{window},
      Operation{window, 0, 0},
      tanpai_Image{window, 0, 1},
      btnJiaofen{window},
      imgBaopai{window},
      jiaopaoImage{window},
      imgBeishu{window},
      lblBeishu{window},
      Imgwealth{window},
      lbwealth{window},
      lbfont{window, 0, 2},
      Location{window},
      Timerformer{window},
      TimerMusic{window} {
  TimerMusic.Enabled = false;
  TimerMusic.Interval = 500;
  for (int i = 0; i <= 8; ++i) AnNiu[i].Stretch = true;
  Time_Img.Stretch = true;
  Time_Img.Visible = false;
  // The number stands 40 design pixels right of the clock, 31.25 on the small layout: the clock is
  // narrower than that, so the number never lies over it.
  Time_Img.Picture = ui::ClockFace(30, 36);
  Time_Img.Move(0, 0, 30, 36);
  Number.Move(0, 0, 60, 44);
  Number.Caption = QStringLiteral("15");
  Number.ForeColor = kGreen;
  Number.SetFont(QStringLiteral("黑体"), 24, true);
  // ShowCountdownNumber changes only text and colour, so whoever starts a countdown must also make
  // the number and the clock picture visible.
  Number.Visible = false;
  Operation[0].Stretch = true;
  Operation[0].Visible = false;
  tanpai_Image[0].Stretch = true;
  tanpai_Image[1].Stretch = true;
  btnJiaofen.Stretch = true;
  jiaopaoImage.Stretch = true;
  imgBeishu.Stretch = true;
  lblBeishu.Caption = QStringLiteral("1");
  lblBeishu.ForeColor = kGreen;
  lblBeishu.SetFont(QStringLiteral("宋体"), 18);
  Imgwealth.Stretch = true;
  lbwealth.Caption = QStringLiteral("10");
  lbwealth.ForeColor = kGreen;
  lbwealth.SetFont(QStringLiteral("宋体"), 18);
  lbwealth.Visible = false;
  lbfont[0].ToolTipText = QStringLiteral("骰子点数加倍");
  lbfont[1].Caption = QStringLiteral("个人金币数封顶");
  lbfont[2].Caption = QStringLiteral("最少金币定倍数");
  for (int i = 0; i <= 2; ++i) {
    // Label 0 keeps the tip set above; labels 1 and 2 share this one.
    if (i > 0) lbfont[i].ToolTipText = QStringLiteral("游戏中点击桌子关闭小窗口");
    lbfont[i].ForeColor = forms::RGB(255, 255, 0);
    lbfont[i].SetFont(QStringLiteral("宋体"), 14.25, true);
    lbfont[i].Visible = false;
  }
  Location.Width = 161;
  Location.Height = 25;
  Location.ForeColor = kGreen;
  Location.SetFont(QStringLiteral("宋体"), 12);
  // Both timers are off when the constructor ends; their handlers are attached later, in
  // WirePlayControls.
  Timerformer.Enabled = false;
  Timerformer.Interval = 3000;
}

}  // namespace table
