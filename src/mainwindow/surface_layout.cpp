#include "mainwindow/surface_layout.h"

namespace mainwindow {

void PlaceChatIconBar(ui::TableBars& bars, ui::LayoutScale s) {
  bars.imgLocation.Stretch = true;
  bars.imgLocation.Move(s(632), s(654), s(394), s(39));
}

// The first web frame lies over the bird picture but for a 2-pixel margin at its top and left.
void PlaceAdverts(AdvertFrames& ads, ui::LayoutScale s) {
  ads.Bird.Move(s(936), s(680), s(82), s(80));
  ads.Bird.Visible = true;
  ads.Bird.ZOrder(0);
  ads.WebBrowser1.Top = ui::TopOf(ads.Bird) + 2;
  ads.WebBrowser1.Left = ui::LeftOf(ads.Bird) + 2;
  ads.WebBrowser1.Width = s(82);
  ads.WebBrowser1.Height = s(80);
  ads.imgAd2.Move(s(360), s(8), s(300), s(75));
  ads.imgAd2.ZOrder(0);
}

}  // namespace mainwindow
