#pragma once

#include "platform/forms/container.h"
#include "platform/forms/control_array.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"

namespace props {

// The table window's controls of memberships, goods and jade tasks.
struct RewardControls {
  explicit RewardControls(forms::Container& tableSurface);

  forms::ControlArray<forms::Image> img_vip;  // the VIP badges per screen position
  forms::Image img_vipshow;                   // the membership panel
  forms::Image img_buyvip;
  forms::Image img_vipclose;
  forms::Image ImgJadeExch;  // the jade exchange button
  forms::Image ImgJadeTask;  // the jade task button
  forms::Image Bank;         // opens the props store
  forms::Label Proponeself;  // over the own seat head: catches the props plug-in's hover

  // The props plug-in's label and treasure-box countdown.
  forms::Label LbProp;

  // The prize ranking button and panel, and the stake panels; the button's Tag is "0" while it shows
  // its normal picture. The panels stay hidden until the stakes and prizes open them.
  forms::Image bt_prizesort;
  forms::PictureBox Pic_prizesort;  // the prize ranking
  forms::PictureBox Pic_chipinfo;   // the stake information
  forms::PictureBox Pic_buy;        // the stake purchase
  forms::PictureBox Pic_prize;      // the stake panel with the prize pool, placed in twips
};

}  // namespace props
