#include "support/table_anchors.h"

#include "platform/forms/units.h"

void PlaceTableAnchors(mainwindow::MainForm& f, float scale) {
  const double surfaceWidth = scale < 1.0f ? 800 : 1024;
  const double surfaceHeight = scale < 1.0f ? 600 : 768;
  f.Pic1.Move(0, 0, surfaceWidth * forms::kTwipsPerPixel, surfaceHeight * forms::kTwipsPerPixel);
  if (scale < 1.0f) {
    f.Pic1.Picture = f.Pic2.Picture;
    for (int list = 0; list <= 1; ++list) f.chat.Sysmsg[list].FontSize = 9;
  }
  f.ads.WebBrowser1.Visible = false;
  f.ads.WebBrowser2.Visible = false;
  mainwindow::TableBars& bars = f.bars;
  for (forms::Image* bar : {&bars.imgDilan, &bars.img_LDinglan, &bars.img_MDinglan, &bars.img_RDinglan,
                            &bars.ImageML, &bars.ImageMR}) {
    bar->Stretch = true;
  }
  bars.imgDinglan.Visible = false;
  bars.imgDilan.Move(0, surfaceHeight - 117 * scale, surfaceWidth, 117 * scale);
  bars.img_LDinglan.Move(0, 0, 342 * scale, 96 * scale);
  bars.img_MDinglan.Move(342 * scale, 0, 342 * scale, 92 * scale);
  bars.img_RDinglan.Move(surfaceWidth - 340 * scale, 0, 340 * scale, 96 * scale);
  bars.ImageML.Move(0, 300 * scale, 85 * scale, 86 * scale);
  bars.ImageMR.Move(938 * scale, 300 * scale, 85 * scale, 86 * scale);
}
