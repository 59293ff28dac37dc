#include "video/video_controls.h"

#include <array>

#include "ui/table_design_pictures.h"

namespace video {

namespace {

// The icons' places in a strip: 50, 480, 680 and 960 twips of the design, in pixels.
constexpr std::array<double, 4> kIconLefts{50.0 / 15, 480.0 / 15, 680.0 / 15, 960.0 / 15};

// The seat strips' tooltips: close, zoom, snapshot, add as a friend.
constexpr std::array<const char16_t*, 4> kSeatTips{u"屏蔽", u"放大", u"照相", u"加为好友"};

}  // namespace

VideoControls::VideoControls(forms::Container& tableSurface, platform::Camera& camera)
    : ImgKuang{tableSurface, 1, 4},
      vshow1{tableSurface, 1, 4},
      ImgShow{tableSurface, 1, 4},
      PicLocal{tableSurface, 0, 4},
      ImCmd{[this](int index) -> forms::Container& { return PicLocal[index / 4]; }, 0, 19},
      vcap1{tableSurface, camera},
      Tiplbl{tableSurface},
      Timer_Zoom{tableSurface},
      P2PSocket1{tableSurface} {
  for (int k = 1; k <= 4; ++k) {
    ImgShow[k].ToolTipText = QStringLiteral("打开视频");
    for (int j = 0; j < 4; ++j) ImCmd[4 * k + j].ToolTipText = QString::fromUtf16(kSeatTips[static_cast<std::size_t>(j)]);
  }
  for (int i = 0; i <= 19; ++i) ImCmd[i].Move(kIconLefts[i % 4], 0, 16, 14);
  Tiplbl.Visible = false;
  Timer_Zoom.Enabled = false;
  Timer_Zoom.Interval = 100;
  // The seats' video frames are painted when first shown.
  for (int k = 1; k <= 4; ++k)
    ImgKuang[k].SetPictureWhenNeeded({126, 105}, [] { return ui::VideoFrame(126, 105); });
}

}  // namespace video
