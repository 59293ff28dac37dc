/*
 * Runs the cigarette purchase dialog, from opening it to sending or queueing the order. The text
 * box itself holds the chosen count: the handlers read it, bound it by gold, price and queued
 * orders, write it back and refresh the labels. The buy button sends the order at once, or during
 * a hand adds it to deferredPurchaseCount and sends nothing. WirePurchaseDialog must run before
 * the controls react.
 */
#include "rewards/purchase_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "client/client.h"
#include "match/match.h"
#include "platform/text/number_text.h"
#include "protocol/goods_messages.h"
#include "rewards/goods_commands.h"
#include "rewards/hover_buttons.h"
#include "rewards/purchase_rules.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "rewards/site_pages.h"
#include "table/table.h"

namespace rewards {
namespace {

using protocol::kCigarettes;

constexpr int kBackspace = 8;

// One table drives both the hover wiring and the return to rest pictures, so a button added here
// gets both.
constexpr HoverButton kDialogButtons[] = {
    {&RewardControls::Img_buy_add_bt, 1105, 1106},
    {&RewardControls::Img_buy_reduce_bt, 1103, 1104},
    {&RewardControls::Img_buy_buy_bt, 988, 989},
    {&RewardControls::Img_buy_close_bt, 1107, 1108},
};
// The recharge links' normal pictures; their hover belongs to the recharge pages.
constexpr int kRechargePictures[] = {0, 1018, 1021};

RewardControls& Controls(Client& c) { return c.rewards().controls(); }

// An amount in its shortest decimal form: 9800, 12.5.
QString AmountText(double amount) {
  char text[64];
  // Whole amounts below 1e15 print without exponent or decimals; others get 15 significant digits,
  // which hides binary rounding, so 0.1 + 0.2 reads 0.3.
  std::snprintf(text, sizeof text, std::fabs(amount) < 1e15 && amount == std::trunc(amount) ? "%.0f" : "%.15g", amount);
  return QString::fromLatin1(text);
}

double CountValue(Client& c) {
  return platform::text::ReadLeadingNumber(Controls(c).Txt_buy_num.Text.value().toStdString());
}

double Gold(const Client& c) { return static_cast<double>(c.table().state.Detail[0].gold); }

double Available(const Client& c) { return AvailableMoney(Gold(c), c.match().state.roomReserve); }

// Computed anew for every use, because gold, price, the running hand and the queued count can
// change while the dialog is open.
PurchaseBounds Bounds(Client& c) {
  const RewardFlags& s = c.rewards().state;
  return {.maximum = PurchaseMaximum(Available(c), GetGoodsPrice(c, kCigarettes)),
          .handRunning = s.handRunningBuy,
          .queued = s.deferredPurchaseCount};
}

void SetCount(Client& c, std::int32_t count) {
  forms::TextBox& box = Controls(c).Txt_buy_num;
  const QString text = QString::number(count);
  // An unchanged count is not written again, so Txt_buy_num_Change does not keep rewriting the box
  // whose change it handles.
  if (box.Text.value() != text) box.Text = text;
}

void RefreshLabels(Client& c) {
  RewardControls& r = Controls(c);
  // The count is truncated first, so a fraction in the box never adds to the total.
  r.Lb_buy_all.Caption = QStringLiteral("合计：") + AmountText(std::trunc(CountValue(c)) * GetGoodsPrice(c, kCigarettes));
  r.Lb_buy_my.Caption = QStringLiteral("可用金额：") +
                        AmountText(ShownAvailableMoney(Gold(c), c.match().state.roomReserve)) + QStringLiteral("金");
}

}  // namespace

void ResetPurchaseDialog(Client& c) {
  RewardControls& r = Controls(c);
  r.Lb_buy_all.Caption = QString();
  r.Txt_buy_num.Text = QStringLiteral("1");
  RefreshLabels(c);
}

void Img_buy_bt_Click(Client& c) {
  forms::PictureBox& dialog = c.rewards().controls().Pic_buy;
  if (dialog.Visible) {
    dialog.Visible = false;
    return;
  }
  // A price of 0 leaves nothing to buy with, so the dialog stays closed.
  if (GetGoodsPrice(c, kCigarettes) == 0) return;
  // Three tenths of the window width, divided by 15 to reach the unit Move takes: a width of 15000
  // gives 300.
  ShowPurchaseDialog(c, c.tableWindow().Width.value() * 0.3 / 15);
  ResetPurchaseDialog(c);
}

void ShowPurchaseDialog(Client& c, double left) {
  RewardControls& r = c.rewards().controls();
  // With the stake panel at 560 and a dialog 250 high the top is 310; with the panel at 700 it
  // stays 350.
  r.Pic_buy.Move(left, std::min(350.0, r.Pic_prize.Top.value() - r.Pic_buy.Height.value()));
  r.Pic_buy.Visible = true;
}

void Txt_buy_num_Change(Client& c) {
  SetCount(c, BoundPurchaseCount(CountValue(c), Bounds(c)));
  RefreshLabels(c);
}

void Txt_buy_num_KeyPress(int& KeyAscii) {
  // Setting the code to 0 discards the key. This filters typing only; the bounds on the number are
  // applied in Txt_buy_num_Change.
  if ((KeyAscii < '0' || KeyAscii > '9') && KeyAscii != kBackspace) KeyAscii = 0;
}

void Img_buy_add_bt_Click(Client& c) {
  SetCount(c, PurchaseCountPlusHundred(CountValue(c), Bounds(c)));
  RefreshLabels(c);
}

void Img_buy_reduce_bt_Click(Client& c) {
  const double value = std::trunc(CountValue(c));
  // 250 becomes 150, and exactly 100 becomes 1 rather than 0. Below 100 the count stays as it is.
  if (value >= 100) SetCount(c, static_cast<std::int32_t>(value - 100 > 0 ? value - 100 : 1));
  RefreshLabels(c);
}

void Img_buy_buy_bt_Click(Client& c) {
  const std::int16_t price = GetGoodsPrice(c, kCigarettes);
  const double available = Available(c);
  if (available < price) {
    QString notice = QStringLiteral("您的可用金额不足！");
    c.systemLines().ShowSysMsg(notice);
    return;
  }
  const PurchaseBounds bounds = Bounds(c);
  // Bounded again at the click, since the limits may have moved after the last edit. The bounds
  // are taken before this order joins the queue, so they count only the earlier ones.
  const std::int32_t count = BoundPurchaseCount(CountValue(c), bounds);
  SetCount(c, count);
  RewardFlags& s = c.rewards().state;
  if (s.handRunningBuy) {
    // The bounds keep the queued total within the maximum, at most 1000.
    s.deferredPurchaseCount += count;
    const std::int32_t total = s.deferredPurchaseCount;
    // The notice gives the whole queue, not just this order: 100 on top of a queued 200 reports
    // 300. A count bounded to 0 changes nothing and stays silent.
    if (count > 0 && total > 0 && total <= kMaxPurchase && total <= bounds.maximum) {
      s.buySmokePending = true;
      QString notice = QStringLiteral("您提交购买") + QString::number(total) +
                       QStringLiteral("根香烟的订单，游戏结束时交易生效！");
      c.systemLines().ShowSysMsg(notice);
    }
    return;
  }
  if (count < 1 || count > bounds.maximum) return;
  SendGoodsCommand(c, protocol::kGoodsPurchase, kCigarettes, count);
  // The gold in the state is untouched here, so the label is lowered by hand: 5000 available less
  // 100 at 20 shows 3000.
  const double left = available - static_cast<double>(price) * count;
  if (left > 0) Controls(c).Lb_buy_my.Caption = QStringLiteral("可用金额：") + AmountText(left) + QStringLiteral("金");
}

void Pic_buy_KeyDown(Client& c, int KeyCode) {
  forms::PictureBox& dialog = Controls(c).Pic_buy;
  if (KeyCode == kEscapeKey && dialog.Visible) dialog.Visible = false;
}

void Pic_buy_MouseMove(Client& c) {
  RewardControls& r = Controls(c);
  // A move over the dialog itself means the pointer has left its buttons, so each one returns to
  // its rest picture.
  for (const HoverButton& b : kDialogButtons) ShowRestPicture(c.pictures, r.*b.button, b.normal);
  // The recharge links count from 1; entry 0 of the picture table only fills the gap.
  for (int i = 1; i <= 2; ++i) ShowRestPicture(c.pictures, r.img_chzhi[i], kRechargePictures[i]);
}

void WirePurchaseDialog(Client& c) {
  RewardControls& r = c.rewards().controls();
  // The handlers keep references to the client and its controls, so both must outlive them.
  r.Img_buy_bt.Click = [&c] { Img_buy_bt_Click(c); };
  // Closing only hides the dialog; orders already queued remain.
  r.Img_buy_close_bt.Click = [&r] { r.Pic_buy.Visible = false; };
  r.Img_buy_add_bt.Click = [&c] { Img_buy_add_bt_Click(c); };
  r.Img_buy_reduce_bt.Click = [&c] { Img_buy_reduce_bt_Click(c); };
  r.Img_buy_buy_bt.Click = [&c] { Img_buy_buy_bt_Click(c); };
  r.Txt_buy_num.Change = [&c] { Txt_buy_num_Change(c); };
  r.Txt_buy_num.KeyPress = [](int& KeyAscii) { Txt_buy_num_KeyPress(KeyAscii); };
  r.Pic_buy.KeyDown = [&c](int KeyCode, int) { Pic_buy_KeyDown(c, KeyCode); };
  r.Pic_buy.MouseMove = [&c](int, int, double, double) { Pic_buy_MouseMove(c); };
  r.img_chzhi.Click = [&c, &r](int Index) { img_chzhi_Click(c, r.img_chzhi[Index], Index); };
  r.img_chzhi.MouseMove = [&c, &r](int Index, int, int, double, double) {
    img_chzhi_MouseMove(c, r.img_chzhi[Index], Index);
  };
  for (const HoverButton& b : kDialogButtons) {
    (r.*b.button).MouseMove = [&c, &r, b](int, int, double, double) { ShowHoverPicture(c.pictures, r, b); };
  }
}

}  // namespace rewards
