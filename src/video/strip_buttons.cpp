/*
 * Swaps the pictures of the twenty strip buttons between normal and hover and shows the tooltip of
 * the own strip. ImCmd_MouseMove raises a button's ImCmdHover flag when it loads the hover
 * picture; PicLocal_MouseMove, called once the mouse is on the strip itself, puts back the buttons
 * whose flag is up. Both take their picture numbers from PicturesOf.
 */
#include "video/strip_buttons.h"

#include <array>

namespace video {

namespace {

constexpr int kAlbumNormal = 863;
constexpr int kAlbumHover = 864;
constexpr int kMusicBoxButton = 3;

// The own strip's tooltips and their widths in design pixels.
constexpr std::array<const char16_t*, 4> kTips{u"像册", u"放大", u"拍照", u"Vestrel"};
constexpr std::array<double, 4> kTipWidths{28, 28, 28, 54};

int Entry(const resources::PictureTables& t, int i) { return resources::PictureId(t.VideoIconPics[i]); }

}  // namespace

ButtonPictures PicturesOf(const resources::PictureTables& t, int index) {
  // The hover entry lies four after the normal one: index 6 gives j = 2, so entries 2 and 6. Index
  // 7, a friend button, takes the separate pair 8 and 9.
  const int j = index % 4;
  if (index == 0) return {kAlbumNormal, kAlbumHover};
  if (index < 4) return {Entry(t, j), Entry(t, j + 4)};
  // A seat strip: close (the webcam), zoom, snapshot, and the friend button.
  if (j == 3) return {Entry(t, 8), Entry(t, 9)};
  return {Entry(t, j), Entry(t, j + 4)};
}

void LoadStripPictures(VideoControls& v, resources::PictureState& pictures) {
  for (int i = 0; i < kVideoButtons; ++i) resources::LoadResPicture(pictures, PicturesOf(pictures, i).normal, "GIF", v.ImCmd[i]);
}

void ImCmd_MouseMove(VideoControls& v, VideoState& state, resources::PictureState& pictures, float scale,
                     int Index) {
  if (Index < 0 || Index >= kVideoButtons) return;
  // Mouse moves arrive in a stream; the flag keeps the picture from being loaded again on each of
  // them.
  if (!state.ImCmdHover[Index]) {
    state.ImCmdHover[Index] = true;
    resources::LoadResPicture(pictures, PicturesOf(pictures, Index).hover, "GIF", v.ImCmd[Index]);
  }
  // The seat strips' buttons have their own ToolTipText, and the tip arrays hold just four
  // entries.
  if (Index > kMusicBoxButton) return;
  forms::TextBox& tip = v.Tiplbl;
  const forms::Control& strip = v.PicLocal[0];
  const forms::Image& button = v.ImCmd[Index];
  tip.Width = kTipWidths[Index] * scale;
  tip.Text = QString::fromUtf16(kTips[Index]);
  // The button's Left is relative to its strip, while the tooltip lies on the table surface, so
  // the strip's place is added.
  tip.Left = strip.Left.value() + button.Left.value() + button.Width.value();
  tip.Top = strip.Top.value() + 10 * static_cast<double>(scale);
  tip.Visible = true;
  tip.ZOrder(0);
}

void PicLocal_MouseMove(VideoControls& v, VideoState& state, resources::PictureState& pictures) {
  if (v.Tiplbl.Visible) v.Tiplbl.Visible = false;
  for (int i = 0; i < kVideoButtons; ++i) {
    if (!state.ImCmdHover[i]) continue;
    state.ImCmdHover[i] = false;
    resources::LoadResPicture(pictures, PicturesOf(pictures, i).normal, "GIF", v.ImCmd[i]);
  }
}

}  // namespace video
