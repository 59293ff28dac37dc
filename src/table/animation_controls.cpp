#include "table/animation_controls.h"

#include "ui/table_design_pictures.h"

namespace table {

AnimationControls::AnimationControls(forms::Container& tableSurface)
    : Picture_ani{tableSurface, 0, 2},
      Timer_ani{tableSurface},
      ImgShuffle{tableSurface},
      LblShuffle{tableSurface},
      TimerShuffle{tableSurface} {
  // Enabled with interval 0: it fires only once a start gives it an interval.
  Timer_ani.Interval = 0;
  TimerShuffle.Enabled = false;
  TimerShuffle.Interval = 1000;
  ImgShuffle.Visible = false;
  LblShuffle.Visible = false;
  // The lottery pictures are painted when first shown.
  const QString lottery[] = {QStringLiteral("好运"), QStringLiteral("连连"), QStringLiteral("中奖")};
  for (int i = 0; i <= 2; ++i) {
    Picture_ani[i].SetPictureWhenNeeded({111, 133},
                                        [caption = lottery[i]] { return ui::CaptionCard(111, 133, caption); });
  }
}

}  // namespace table
