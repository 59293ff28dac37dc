#pragma once

#include "platform/forms/container.h"
#include "platform/forms/control_array.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer.h"

namespace rewards {

// The key that closes the stake panels.
inline constexpr int kEscapeKey = 27;

// The table window's controls of memberships, goods and jade tasks.
struct RewardControls {
  explicit RewardControls(forms::Container& tableSurface);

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

  // The stake panel at the foot of the table, its controls placed in twips: the stake box with its
  // buttons, the cigarettes owned and the pool digits (element 11 rightmost). A button's Tag is "0"
  // with its normal picture, "1" with its hover picture, "2" for the committed stake.
  forms::PictureBox Pic_prize;
  forms::TextBox Txt_chip;
  forms::Image Img_add_bt;
  forms::Image Img_reduce_bt;
  forms::Image Img_chip_bt;
  forms::Image Img_yan;     // the cigarette: opens the stake rules
  forms::Image Img_buy_bt;  // opens the purchase dialog
  forms::Label Lb_mysmoke;
  forms::ControlArray<forms::Label> Lb_prize;
  forms::Label lb_chipinfo;  // the stake rules, in Pic_chipinfo

  // The purchase dialog's count, total, money available, buttons and recharge links (1 and 2).
  forms::TextBox Txt_buy_num;
  forms::Label Lb_buy_all;
  forms::Label Lb_buy_my;
  forms::Image Img_buy_add_bt;
  forms::Image Img_buy_reduce_bt;
  forms::Image Img_buy_buy_bt;
  forms::Image Img_buy_close_bt;
  forms::ControlArray<forms::Image> img_chzhi;

  // The notice of a new tournament entry certificate, hidden until one arrives.
  forms::PictureBox pic_qmzo_back;
  forms::Label lbl_qmzo;

  // Paces the goods picture download, one step each tick; off until the goods window loads.
  forms::Timer TimerGoodsPictures;

 private:
  void DesignStakePanel();
  void DesignPurchaseDialog();
};

}  // namespace rewards
