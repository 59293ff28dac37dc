#include "rewards/stake_panel.h"

#include <cmath>
#include <string>

#include "client/client.h"
#include "match/match.h"
#include "platform/text/number_text.h"
#include "protocol/goods_messages.h"
#include "rewards/reward_controls.h"
#include "rewards/default_stake.h"
#include "rewards/goods_commands.h"
#include "rewards/hover_buttons.h"
#include "rewards/prize_reset.h"
#include "rewards/purchase_dialog.h"
#include "rewards/rewards.h"
#include "rewards/stake_rules.h"
#include "table/table.h"

namespace rewards {
namespace {

using protocol::kCigarettes;

const QString kCommitted = QStringLiteral("2");
constexpr int kCommittedPicture = 986;

const QStringList kStakeRules = {
    QStringLiteral("1.系统默认下注为1支香烟，玩家可以更改默认下注数，下局生效；"),
    QStringLiteral("2.最小房间最高下注为每局99支香烟，较大房间最高下注为每局499支香烟；"),
    QStringLiteral("3.下注后在该局牌局胜利后可抽奖，抽奖次数为该局下注数；"),
    QStringLiteral("4.抽奖可以获得金币、翡翠，最高可获得百万翡翠大奖！"),
    QStringLiteral("5.每支香烟价值：南方200金币，北方300金币。"),
};

// The pool digits' strip of the panel, in twips: hovering it opens the rules.
constexpr double kDigitsLeft = 350, kDigitsRight = 2160, kDigitsTop = 100, kDigitsBottom = 360;

// The panel's buttons with their normal and hover pictures.
constexpr HoverButton kStakeButtons[] = {
    {&RewardControls::Img_add_bt, 980, 981},  {&RewardControls::Img_reduce_bt, 982, 983},
    {&RewardControls::Img_chip_bt, 984, 985}, {&RewardControls::Img_buy_bt, 976, 977},
    {&RewardControls::Img_yan, 963, 962},
};

RewardControls& StakeControls(Client& c) { return c.rewards().controls(); }

double BoxValue(const forms::TextBox& box) {
  return platform::text::ReadLeadingNumber(box.Text.value().toStdString());
}

std::int32_t StakeLimitNow(Client& c) {
  if (c.rewards().state.stakeLimit < 1) UpdateStakeLimit(c);
  return c.rewards().state.stakeLimit;
}

std::int32_t WholeStake(double value) {
  return static_cast<std::int32_t>(std::clamp(std::nearbyint(value), 0.0, 2147483647.0));
}

void ShowRules(RewardControls& r) {
  r.lb_chipinfo.Caption = QString();
  r.lb_chipinfo.Caption = kStakeRules.join(QStringLiteral("\r\n"));
}

}  // namespace

void InitStakeAndPrizePanels(Client& c) {
  RewardControls& r = c.rewards().controls();
  RewardFlags& s = c.rewards().state;
  const double x = c.window.ScaleX;
  const double y = c.window.ScaleY;
  // The two panels keep their size in the small layout; their tops follow the scale, so they stay
  // on the 600 pixel high surface.
  r.Pic_buy.Move(c.tableWindow().Width.value() * 0.3 / 15, 350 * y, 351, 295);
  r.Pic_buy.Visible = false;
  r.Pic_prize.Move(106, 654 * y, 526, 33);
  r.Pic_prize.Visible = true;
  r.Img_chip_bt.Move(4680, 50, 705, 375);
  for (int i = 0; i <= 11; ++i) {
    r.Lb_prize[i].Move(350 + 150 * i, 100);
    r.Lb_prize[i].Visible = false;
  }
  const std::pair<forms::Image*, int> pictures[] = {
      {&r.img_chzhi[1], 1018},      {&r.img_chzhi[2], 1021},         {&r.Img_add_bt, 980},
      {&r.Img_reduce_bt, 982},      {&r.Img_chip_bt, 984},           {&r.Img_buy_bt, 976},
      {&r.Img_buy_buy_bt, 988},     {&r.Img_buy_add_bt, 1105},       {&r.Img_buy_reduce_bt, 1103},
      {&r.Img_yan, 963},
  };
  r.Img_buy_close_bt.Tag = kButtonAtRest;
  for (const auto& [button, picture] : pictures) {
    button->Tag = kButtonAtRest;
    resources::LoadResPicture(c.pictures, picture, "GIF", *button);
  }
  r.Txt_chip.Height = 225;
  r.Txt_chip.Left = 3800;
  // Plain assignments: the boxes' own rules run on them.
  r.Txt_buy_num.Text = QString();
  r.Lb_buy_all.Caption = QString();
  r.Lb_buy_my.Caption = QString();
  r.Lb_mysmoke.Caption = QString();
  r.Txt_chip.Text = QString();
  s.stakeSyncDone = false;
  r.Img_chip_bt.Enabled = true;
  s.stakeLimit = 0;
  r.Pic_chipinfo.Move(253 * x, 135 * y, 520 * x, 484 * y);
  r.lb_chipinfo.Move(240 * x, 1200 * y, 6255 * x, 3975 * y);
  r.Pic_chipinfo.Visible = false;
  ShowRules(r);
  ResetPrizeDisplays(c);
  // The stake box's rule may have offered the purchase dialog on the way; the reset leaves it closed.
  r.Pic_buy.Visible = false;
}

void UpdateStakeLimit(Client& c) {
  c.rewards().state.stakeLimit = StakeLimit(c.table().state.Detail[0].chipKey, c.match().state.RoomChips);
}

void Txt_chip_Change(Client& c) {
  RewardControls& r = StakeControls(c);
  const std::int32_t owned = GetOwnedGoodsCount(c, kCigarettes);
  const StakeBox box = NormaliseStake(r.Txt_chip.Text.value().toStdString(), StakeLimitNow(c), owned);
  if (box.offersPurchase) {
    if (GetGoodsPrice(c, kCigarettes) > 0) {
      ShowPurchaseDialog(c, 320);
    }
    ResetPurchaseDialog(c);
  }
  const QString text = QString::fromStdString(box.text);
  if (r.Txt_chip.Text.value() != text) r.Txt_chip.Text = text;
}

void Img_add_bt_Click(Client& c) {
  forms::TextBox& box = StakeControls(c).Txt_chip;
  const double value = BoxValue(box);
  if (value <= StakeLimitNow(c)) box.Text = QString::number(std::trunc(value) + 1, 'f', 0);
}

void Img_reduce_bt_Click(Client& c) {
  forms::TextBox& box = StakeControls(c).Txt_chip;
  const double value = BoxValue(box);
  if (value > 1) box.Text = QString::number(std::trunc(value) - 1, 'f', 0);
}

void Img_chip_bt_Click(Client& c) {
  RewardControls& r = StakeControls(c);
  const std::int32_t limit = StakeLimitNow(c);
  const double value = BoxValue(r.Txt_chip);
  if (!CanCommitStake(value, limit, GetOwnedGoodsCount(c, kCigarettes))) return;
  const std::int32_t stake = WholeStake(value);
  SendGoodsCommand(c, protocol::kGoodsStake, kCigarettes, stake);
  r.Img_chip_bt.Enabled = false;
  resources::LoadResPicture(c.pictures, kCommittedPicture, "GIF", r.Img_chip_bt);
  r.Img_chip_bt.Tag = kCommitted;
  SaveDefaultStake(c.programFolder, c.table().state.Seats[0].name, DefaultStakeOf(stake));
}

void SyncStakeBox(Client& c, bool force) {
  forms::TextBox& box = StakeControls(c).Txt_chip;
  const std::int16_t defaultStake = ReadDefaultStake(c.programFolder, c.table().state.Seats[0].name);
  const std::int32_t owned = GetOwnedGoodsCount(c, kCigarettes);
  const double old = std::nearbyint(BoxValue(box));
  box.Text = QString::fromStdString(SyncStake(defaultStake, owned, StakeLimitNow(c)).text);
  const double value = BoxValue(box);
  if (value > 0 && (force || value != old)) SendGoodsCommand(c, protocol::kGoodsStake, kCigarettes, WholeStake(value));
}

void Img_yan_Click(Client& c) {
  RewardControls& r = StakeControls(c);
  if (r.Pic_chipinfo.Visible) {
    r.Pic_chipinfo.Visible = false;
    return;
  }
  ShowRules(r);
  r.Pic_chipinfo.Visible = true;
  r.Pic_chipinfo.ZOrder(0);
}

void Lb_prize_MouseMove(Client& c) {
  forms::PictureBox& rules = StakeControls(c).Pic_chipinfo;
  if (rules.Visible) return;
  rules.Visible = true;
  rules.Tag = kButtonHovered;
}

void Pic_prize_MouseMove(Client& c, double X, double Y) {
  RewardControls& r = StakeControls(c);
  if (X >= kDigitsLeft && X <= kDigitsRight && Y >= kDigitsTop && Y <= kDigitsBottom) {
    Lb_prize_MouseMove(c);
  } else if (r.Pic_chipinfo.Visible && r.Pic_chipinfo.Tag.value() == kButtonHovered) {
    r.Pic_chipinfo.Visible = false;
  }
  for (const HoverButton& b : kStakeButtons) {
    forms::Image& button = r.*b.button;
    // The committed stake button keeps its picture.
    if (b.button == &RewardControls::Img_chip_bt && button.Tag.value() == kCommitted) continue;
    ShowRestPicture(c.pictures, button, b.normal);
  }
}

void Pic_chipinfo_KeyDown(Client& c, int KeyCode) {
  forms::PictureBox& rules = StakeControls(c).Pic_chipinfo;
  if (KeyCode == kEscapeKey && rules.Visible) rules.Visible = false;
}

void WireStakePanel(Client& c) {
  RewardControls& r = c.rewards().controls();
  r.Txt_chip.Change = [&c] { Txt_chip_Change(c); };
  r.Img_add_bt.Click = [&c] { Img_add_bt_Click(c); };
  r.Img_reduce_bt.Click = [&c] { Img_reduce_bt_Click(c); };
  r.Img_chip_bt.Click = [&c] { Img_chip_bt_Click(c); };
  r.Img_yan.Click = [&c] { Img_yan_Click(c); };
  r.Lb_prize.MouseMove = [&c](int, int, int, double, double) { Lb_prize_MouseMove(c); };
  r.Pic_prize.MouseMove = [&c](int, int, double X, double Y) { Pic_prize_MouseMove(c, X, Y); };
  r.Pic_chipinfo.KeyDown = [&c](int KeyCode, int) { Pic_chipinfo_KeyDown(c, KeyCode); };
  for (const HoverButton& b : kStakeButtons) {
    forms::Image& button = r.*b.button;
    const bool onlyAtRest = b.button == &RewardControls::Img_chip_bt;
    button.MouseMove = [&c, &r, &button, b, onlyAtRest](int, int, double, double) {
      if (onlyAtRest && (!button.Enabled || button.Tag.value() != kButtonAtRest)) return;
      ShowHoverPicture(c.pictures, r, b);
    };
  }
}

}  // namespace rewards
