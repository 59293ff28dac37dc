/*
 * Fits the table window to the screen and lays out its surface. FitTableWindow sizes each axis on
 * its own, with a frame where the screen has room, then picks one scale for both axes and passes
 * it to FitTableSurface. That chooses the felt and, for the small layout, the fonts and bar sizes,
 * before PlaceSurfaceFrame positions the pictures from the sizes now in force. The window and its
 * frame are measured in twips, the contents of the surface in pixels.
 */
#include "mainwindow/window_fit.h"

#include "mainwindow/main_form.h"
#include "mainwindow/skin_frame.h"
#include "mainwindow/table_felts.h"
#include "platform/forms/color.h"
#include "platform/forms/units.h"
#include "ui/window_flags.h"

namespace mainwindow {
namespace {

constexpr double kPx = forms::kTwipsPerPixel;
// The window with the frame on both axes: a 1024 x 768 table surface inside 1040 x 796 pixels.
constexpr double kFramedHeight = 11940;
constexpr double kFramedWidth = 15600;
constexpr double kFrameTop = 300;
constexpr double kFrameSide = 120;
constexpr double kFrameBottom = 120;
constexpr float kSmallScale = 800.0f / 1024.0f;
constexpr double kSmallFontSize = 9;
constexpr forms::Color kWhite = 0xFFFFFF;

void FitHeight(MainForm& form, double screenHeightTwips) {
  form.Top = 0;
  // Strictly more than 768: a screen of exactly that height is filled without a frame. On a
  // 900-pixel screen the surface gets 11940 - 300 - 120 = 11520 twips, which is 768 pixels.
  if (static_cast<int>(screenHeightTwips) / static_cast<int>(kPx) > 768) {
    form.Height = kFramedHeight;
    // DrawSkin reads the form's size, so the height is set first. When the width is framed too,
    // FitWidth draws again with the final width.
    DrawSkin(form);
    form.Pic1.Height = kFramedHeight - kFrameTop - kFrameBottom;
    form.Pic1.Top = kFrameTop;
  } else {
    form.Height = screenHeightTwips;
    form.Pic1.Height = form.Height.value();
    form.Pic1.Top = 0;
  }
}

void FitWidth(MainForm& form, double screenWidthTwips) {
  form.Left = 0;
  if (static_cast<int>(screenWidthTwips) / static_cast<int>(kPx) > 1024) {
    form.Width = kFramedWidth;
    DrawSkin(form);
    // 15600 - 240 = 15360 twips, the 1024 pixels of the full surface.
    form.Pic1.Width = kFramedWidth - 2 * kFrameSide;
    form.Pic1.Left = kFrameSide;
  } else {
    form.Width = screenWidthTwips;
    form.Pic1.Width = form.Width.value();
    form.Pic1.Left = 0;
  }
}

// The 800 x 600 background at its own size, smaller fonts and the two bars at 800 pixels.
void ApplySmallLayout(MainForm& form, const FittedControls& lent, float scaleY) {
  GiveSmallFelt(form.Pic2);
  form.Pic1.Picture = form.Pic2.Picture.value();
  form.Pic1.ZOrder(1);
  lent.Sysmsg[0].FontSize = kSmallFontSize;
  lent.Sysmsg[1].FontSize = kSmallFontSize;
  ui::TableBars& bars = form.bars;
  bars.name1.FontSize = kSmallFontSize;
  bars.name2.FontSize = kSmallFontSize;
  bars.imgDilan.Width = 800;
  // At the small scale of 0.78125 this is about 91.4 pixels, and the top bar's 96 become 75.
  // PlaceSurfaceFrame reads this height, so it must be set before that runs.
  bars.imgDilan.Height = 117 * scaleY;
  bars.imgDilan.Stretch = true;
  bars.imgDinglan.Width = 800;
  bars.imgDinglan.Height = 96 * scaleY;
  bars.imgDinglan.Stretch = true;
}

void PlaceStretched(forms::Image& image, double left, double top, double width, double height) {
  image.Stretch = true;
  image.Move(left, top, width, height);
}

// The frame pictures of the table surface, in its pixels.
void PlaceSurfaceFrame(MainForm& form, const FittedControls& lent, float sx, float sy) {
  ui::TableBars& bars = form.bars;
  // Pic1's own size is in twips, so the two fit functions must have set it before this division.
  const double surfaceWidth = form.Pic1.Width.value() / kPx;
  const double surfaceHeight = form.Pic1.Height.value() / kPx;
  // Aligns the bar's lower edge with the bottom of the surface.
  bars.imgDilan.Top = surfaceHeight - bars.imgDilan.Height.value();
  bars.imgDilan.Left = 0;
  PlaceStretched(bars.img_LDinglan, 0, 0, 342 * sx, 96 * sy);
  // Anchored to the right edge. On a 1024-pixel surface it starts at 684, just where the left and
  // middle pieces of 342 each end.
  PlaceStretched(bars.img_RDinglan, surfaceWidth - 340 * sx, 0, 340 * sx, 96 * sy);
  PlaceStretched(bars.img_MDinglan, bars.img_LDinglan.Width.value(), 0, 342 * sx, 92 * sy);
  PlaceStretched(bars.ImageML, 0, 300 * sy, 85 * sx, 86 * sy);
  PlaceStretched(bars.ImageMR, 938 * sy, 300 * sy, 85 * sx, 86 * sy);
  bars.name1.Top = bars.ImageML.Top.value() - bars.name1.Height.value() - 2 * sy;
  bars.name1.Left = 0;
  bars.name2.Top = 300 * sy - bars.name2.Height.value() - 2 * sy;
  // An exact comparison works because FitTableWindow passes either the literal 1.0f or the small
  // scale. The small layout has its own offset: 868 x 0.78125 = 678.125.
  bars.name2.Left = sx == 1.0f ? 900 * sx : 868 * sx;
  forms::Image& panel = lent.imgBaopai;
  panel.Top = 95 * sy;
  panel.Left = 940 * sx;
  panel.Visible = true;
  const bool large = sx == 1.0f;
  // Placed relative to the panel, so the panel's position must be set first. At full scale this
  // gives top 95 + 56 = 151 and left 940 + 15 = 955.
  lent.jiaopaoImage.Top = panel.Top.value() + (large ? 56 : 72) * sx;
  lent.jiaopaoImage.Left = panel.Left.value() + (large ? 15 : 21) * sx;
  bars.img_old_RDinglan.Visible = false;
  bars.img_SP_RDinglan1024.Visible = false;
  bars.img_SP_RDinglan800.Visible = false;
  lent.P2PSocket1.Visible = false;
}

}  // namespace

void FitTableWindow(MainForm& form, const FittedControls& lent, ui::WindowFlags& window,
                    platform::ScreenSize screen) {
  const double screenWidth = screen.width * kPx;
  const double screenHeight = screen.height * kPx;
  FitHeight(form, screenHeight);
  FitWidth(form, screenWidth);
  // Both axes must reach full size, else the small scale applies to both. A 1024 x 768 screen
  // counts as large although it gets no frame, since framing needs more than these sizes.
  const bool large = screenHeight / kPx >= 768 && screenWidth / kPx >= 1024;
  window.ScaleX = window.ScaleY = large ? 1.0f : kSmallScale;
  FitTableSurface(form, lent, window.ScaleX);
}

void FitTableSurface(MainForm& form, const FittedControls& lent, float scale) {
  if (scale < 1.0f)
    ApplySmallLayout(form, lent, scale);
  else
    GiveFullFelt(form.Pic1, ui::Cloth::Green);
  // Comes last because it positions the bottom bar by the height the small layout may just have
  // changed.
  PlaceSurfaceFrame(form, lent, scale, scale);
}

void DrawSkin(MainForm& form) {
  // Painted when the window is first framed: a window that fills the screen has no frame.
  if (form.frame.Skin.Picture.value().isNull()) form.frame.Skin.Picture = SkinPicture();
  // The paint function keeps copies of the skin, width and height; a later resize does not reach
  // it until DrawSkin runs again.
  form.SetPaintBeneath([skin = form.frame.Skin.Picture.value(), width = form.Width.value(),
                        height = form.Height.value()](QPainter& painter) {
    PaintSkinFrame(painter, skin, width, height);
  });
  WindowFrameControls& f = form.frame;
  if (!form.Icon.value().isNull()) {
    f.ImgIcon.Picture = form.Icon.value();
    f.ImgIcon.Stretch = true;
    f.ImgIcon.Move(50, 50, 240, 240);
  }
  TitleBar& bar = form.title;
  forms::Image& close = bar.ImgClose[0];
  // Placed from right to left, each control from the one before. In a window 15600 wide with
  // buttons of 240, close lands at 15290, minimise at 15020, and the strip fills the 14730 between
  // 290 and minimise.
  close.Left = form.Width.value() - close.Width.value() - 70;
  close.Top = 25;
  close.Picture = bar.ImgClose[1].Picture.value();
  close.ZOrder(0);
  forms::Image& minimise = bar.ImgMin[0];
  minimise.Left = close.Left.value() - minimise.Width.value() - 30;
  minimise.Top = 25;
  minimise.Picture = bar.ImgMin[1].Picture.value();
  minimise.ZOrder(0);
  bar.LbMove.Move(290, 0, minimise.Left.value() - 290, close.Height.value() + 50);
  f.lcaption.Move(300, 25);
  f.lcaption.ForeColor = kWhite;
}

void ShowTableTitle(forms::Label& location, const ui::WindowFlags& window, const QString& title) {
  if (window.ScaleX < 1.0f) location.FontSize = 10;
  // Comes after the small layout's size is set, so there a title of 11 characters ends at 10 - 2 =
  // 8, while one of 10 keeps 10.
  if (title.size() > 10) location.FontSize = location.FontSize.value() - 2;
  location.Caption = title;
}

}  // namespace mainwindow
