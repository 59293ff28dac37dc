/*
 * Builds the reward controls on one table surface and gives some of them their starting size,
 * tooltip and visibility.
 */
#include "props/reward_controls.h"

namespace props {

// Members are constructed in the order of their declaration, which this list follows, so a new
// control belongs at the same place in both.
RewardControls::RewardControls(forms::Container& tableSurface)
    : img_vip{tableSurface, 0, 4},
      img_vipshow{tableSurface},
      img_buyvip{tableSurface},
      img_vipclose{tableSurface},
      ImgJadeExch{tableSurface},
      ImgJadeTask{tableSurface},
      Bank{tableSurface},
      Proponeself{tableSurface},
      LbProp{tableSurface},
      bt_prizesort{tableSurface},
      Pic_prizesort{tableSurface, forms::kPixelUnits},
      Pic_chipinfo{tableSurface, forms::kPixelUnits},
      Pic_buy{tableSurface, forms::kPixelUnits},
      Pic_prize{tableSurface} {
  LbProp.Visible = false;
  ImgJadeExch.Stretch = true;
  ImgJadeExch.Width = 93;
  ImgJadeExch.Height = 29;
  ImgJadeTask.Stretch = true;
  ImgJadeTask.Width = 65;
  ImgJadeTask.Height = 37;
  Bank.Stretch = true;
  Bank.Width = 56;
  Bank.Height = 28;
  Bank.ToolTipText = QStringLiteral("单击打开您的道具仓库");
  Bank.Visible = false;
  bt_prizesort.Tag = QStringLiteral("0");
  bt_prizesort.Visible = false;
  // Pointers let the loop change the members themselves. Pic_prize is not in the list, so its
  // visibility is left as constructed.
  for (forms::PictureBox* panel : {&Pic_prizesort, &Pic_chipinfo, &Pic_buy}) panel->Visible = false;
}

}  // namespace props
