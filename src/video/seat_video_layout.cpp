/*
 * Places and hides the video controls of the seats for one table scale. LayoutSeatVideo runs the
 * steps in a fixed order: the frames take their places from the bars, then strips and views are
 * measured from the frames. The bars and seat heads must therefore already stand at their final
 * places. The command icons lie inside the strips and are scaled last, from the places they have
 * at that moment.
 */
#include "video/seat_video_layout.h"

#include <array>

namespace video {

namespace {

void PlaceFrames(VideoControls& v, const ui::TableBars& bars, ui::LayoutScale s) {
  forms::ControlArray<forms::Image>& frames = v.ImgKuang;
  // Sizes come before the moves because frames 3 and 4 are aligned by their right edge, which
  // needs their width.
  for (int k = 1; k <= 4; ++k) {
    frames[k].Width = s(126);
    frames[k].Height = s(105);
  }
  frames[1].Move(ui::LeftOf(bars.ImageML), ui::TopOf(bars.ImageML));
  // The 3 from the top is a plain pixel value here and for frame 3; it does not go through the
  // scale.
  frames[2].Move(0, 3);
  frames[3].Move(ui::LeftOf(bars.img_RDinglan) + ui::WidthOf(bars.img_RDinglan) - ui::WidthOf(frames[3]), 3);
  frames[4].Move(ui::LeftOf(bars.ImageMR) + ui::WidthOf(bars.ImageMR) - ui::WidthOf(frames[4]),
                 ui::TopOf(bars.ImageMR));
}

void PlaceCommandStrips(VideoControls& v, const ui::TableBars& bars, ui::LayoutScale s) {
  const forms::ControlArray<forms::Image>& frames = v.ImgKuang;
  auto& strips = v.PicLocal;
  // Design widths by position. Strips 1 and 4 are as wide as their frames and lie under them;
  // strips 2 and 3 are wider and stand beside theirs.
  const std::array<double, 5> widths{87, 126, 145, 145, 126};
  for (int k = 0; k <= 4; ++k) {
    strips[k].Width = s(widths[k]);
    strips[k].Height = s(17);
  }
  strips[0].Move(s(9), s(742));
  strips[1].Move(ui::LeftOf(frames[1]), ui::TopOf(frames[1]) + ui::HeightOf(frames[1]));
  strips[2].Move(ui::LeftOf(frames[2]) + ui::WidthOf(frames[2]), s(88));
  // Frame 3 is at the right end of the banner, so its strip grows to the left, mirroring strip 2.
  strips[3].Move(ui::LeftOf(frames[3]) - ui::WidthOf(strips[3]), s(88));
  strips[4].Move(ui::LeftOf(bars.ImageMR) + ui::WidthOf(bars.ImageMR) - ui::WidthOf(strips[4]),
                 ui::TopOf(frames[4]) + ui::HeightOf(frames[4]));
}

// Each view lies inside its frame, 5 in on every side.
void PlaceViews(VideoControls& v, ui::LayoutScale s) {
  for (int k = 1; k <= 4; ++k) {
    const forms::Image& frame = v.ImgKuang[k];
    forms::VideoView& view = v.vshow1[k];
    view.SetProperty(forms::VideoView::kDisplaySwitchB, 1);
    view.Top = ui::TopOf(frame) + s(5);
    view.Left = ui::LeftOf(frame) + s(5);
    // The inset counts twice, once for each side: a design frame of 126 by 105 leaves a view of
    // 116 by 95.
    view.Width = ui::WidthOf(frame) - s(10);
    view.Height = ui::HeightOf(frame) - s(10);
  }
}

// The icons of positions 1 and 4 sit centred on the bottom edge of the seat ornament, that of 3
// centred under the seat head.
void PlaceOpenVideoIcons(VideoControls& v, const ui::TableBars& bars, const table::SeatControls& seats,
                         ui::LayoutScale s) {
  auto& icons = v.ImgShow;
  for (int k = 1; k <= 4; ++k) {
    icons[k].Width = s(16);
    icons[k].Height = s(14);
  }
  const auto centredOn = [](const forms::Control& under, const forms::Control& icon) {
    // An ornament at 100 with width 60 and an icon 16 wide give 100 + 30 - 8 = 122. The icon must
    // already have its size.
    return ui::LeftOf(under) + ui::WidthOf(under) / 2 - ui::WidthOf(icon) / 2;
  };
  const auto onBottomOf = [](const forms::Control& under, const forms::Control& icon) {
    return ui::TopOf(under) + ui::HeightOf(under) - ui::HeightOf(icon);
  };
  icons[2].Move(s(32), s(80));
  icons[1].Move(centredOn(bars.ImageML, icons[1]), onBottomOf(bars.ImageML, icons[1]));
  icons[3].Move(centredOn(seats.Tou[3], icons[3]), s(80));
  icons[4].Move(centredOn(bars.ImageMR, icons[4]), onBottomOf(bars.ImageMR, icons[4]));
}

// The command icons keep their design places inside the strips in the large layout; in the small
// one they stretch and shrink with the table.
void ScaleCommandIcons(VideoControls& v, ui::LayoutScale s) {
  if (!s.Small()) return;
  for (int i = 0; i <= 19; ++i) {
    forms::Image& icon = v.ImCmd[i];
    icon.Stretch = true;
    // Each value is read from the icon and written back scaled, so a second run would scale it
    // again; the icons must still have their design measures.
    icon.Width = s(ui::WidthOf(icon));
    icon.Height = s(ui::HeightOf(icon));
    icon.Left = s(ui::LeftOf(icon));
    icon.Top = s(ui::TopOf(icon));
  }
}

}  // namespace

void LayoutSeatVideo(VideoControls& v, const ui::TableBars& bars, const table::SeatControls& seats,
                     ui::LayoutScale s) {
  PlaceFrames(v, bars, s);
  PlaceCommandStrips(v, bars, s);
  // Starts at 0, unlike the loop below, because the own position has a strip but no frame, view or
  // reopen icon.
  for (int k = 0; k <= 4; ++k) v.PicLocal[k].Visible = false;
  for (int k = 1; k <= 4; ++k) {
    v.ImgShow[k].Visible = false;
    v.vshow1[k].Visible = false;
    v.ImgKuang[k].Visible = false;
  }
  PlaceViews(v, s);
  PlaceOpenVideoIcons(v, bars, seats, s);
  ScaleCommandIcons(v, s);
}

}  // namespace video
