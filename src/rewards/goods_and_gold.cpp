/*
 * Applies the server's news of goods and gold to the client's state and then to the controls that
 * show it. Goods messages update MyGoods first, because the cigarette label, the owned-goods
 * display and the counts compared here are all taken from that list. Gold messages go through
 * AddGold, which changes the seat's record and its cash label together. Position 0 is the player
 * and positions 1 to 4 are the other seats.
 */
#include "rewards/goods_and_gold.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "client/client.h"
#include "platform/text/gbk_codec.h"
#include "platform/text/number_text.h"
#include "protocol/goods_messages.h"
#include "rewards/default_stake.h"
#include "rewards/goods_commands.h"
#include "rewards/goods_window.h"
#include "rewards/owned_goods.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "rewards/stake_panel.h"
#include "table/player/play_controls.h"
#include "table/seat_controls.h"
#include "table/settlement/hero_window.h"
#include "table/settlement/score_window.h"
#include "table/table.h"

namespace rewards {
namespace {

using protocol::kCigarettes;
using protocol::kEntryCertificate;

const QString kGoldUnit = QStringLiteral("金币");
constexpr int kOtherPositions = 4;

// A whole amount in decimal, a minus sign included; never an exponent.
QString WholeText(double amount) {
  char text[48];
  std::snprintf(text, sizeof text, "%.0f", amount);
  return QString::fromLatin1(text);
}

void ShowOwnedCigarettes(Client& c) {
  c.rewards().controls().Lb_mysmoke.Caption = QString::number(GetOwnedGoodsCount(c, kCigarettes));
}

// Gold never drops below 0 and stays within its field.
void AddGold(Client& c, int position, double amount) {
  protocol::UserRecord& user = c.table().state.Detail[static_cast<std::size_t>(position)];
  constexpr double kLargest = 9223372036854774784.0;  // the largest double below 2^63
  // A loss larger than the balance ends at 0: 500 with -800 gives 0, not -300. The upper bound
  // keeps the cast below defined, since 2^63 itself does not fit the signed 64-bit field.
  const double gold = std::clamp(static_cast<double>(user.gold) + amount, 0.0, kLargest);
  user.gold = static_cast<std::int64_t>(gold);
  forms::ControlArray<forms::Label>& cash = c.table().seats().Cash;
  // The record is updated even when the position has no cash label.
  if (cash.Exists(position)) cash[position].Caption = WholeText(static_cast<double>(user.gold)) + kGoldUnit;
}

}  // namespace

void HandleOwnGoodsList(Client& c, const protocol::OwnGoodsList& list) {
  GoodsState& goods = c.rewards().state.goods;
  // The new list replaces the old one whole and is matched against the catalogue held at this
  // moment.
  goods.MyGoods = OwnedGoodsOf(list, goods.Goods);
  ShowOwnedGoods(c, goods.MyGoods);
  forms::Image& bank = c.rewards().controls().Bank;
  if (!bank.Visible || !bank.Enabled) {
    bank.Enabled = true;
    bank.Visible = true;
    bank.ZOrder(0);
  }
  ShowOwnedCigarettes(c);
  SyncStakeBox(c, false);
  RequestPrizeChipInfo(c);
}

void HandleGoodsChange(Client& c, const protocol::OwnedGoodsEntry& change) {
  GoodsState& goods = c.rewards().state.goods;
  // Taken before the change is applied; the tests below need the count from both sides of it.
  const std::int32_t old = GetOwnedGoodsCount(c, change.id);
  ApplyGoodsChange(goods.MyGoods, change, goods.Goods);
  ShowOwnedGoods(c, goods.MyGoods);
  const std::int32_t now = GetOwnedGoodsCount(c, change.id);
  RewardControls& r = c.rewards().controls();
  if (change.id == kCigarettes) {
    const std::int16_t defaultStake = ReadDefaultStake(c.programFolder, c.table().state.Seats[0].name);
    const double stake = platform::text::ReadLeadingNumber(r.Txt_chip.Text.value().toStdString());
    // After a loss the stake box is synced only if it asks for more than is left: with 40 left, a
    // stake of 50 is synced and one of 30 stays. After a gain it is synced when it differs from
    // the default stake. An unchanged count leaves it alone.
    if ((old > now && stake > now) || (old < now && stake != defaultStake)) SyncStakeBox(c, false);
    if (old > now) c.rewards().state.stakeSyncDone = true;
    ShowOwnedCigarettes(c);
  }
  // Only a gained certificate brings the picture up; the four windows hidden below could otherwise
  // stay open along with it.
  if (change.id == kEntryCertificate && old < now) {
    r.pic_qmzo_back.Visible = true;
    r.pic_qmzo_back.ZOrder(0);
    const ui::ProgramWindows windows = c.programWindows();
    windows.frmBiaoqing->HideIfLoaded();
    windows.rule->HideIfLoaded();
    c.table().Hero().HideIfLoaded();
    c.table().Score().HideIfLoaded();
  }
}

void HandleOwnGoldChange(Client& c, const protocol::GoldChange& change) {
  AddGold(c, 0, change.amount);
  QString notice = QString::fromStdString(platform::text::DecodeGbk(change.noticeGbk));
  // Every %d or %D in the notice becomes the signed amount as sent, even where AddGold stopped the
  // balance at 0.
  notice.replace(QStringLiteral("%d"), WholeText(change.amount), Qt::CaseInsensitive);
  c.systemLines().ShowSysMsg(notice);
}

void HandleOtherGoldChange(Client& c, const protocol::GoldChange& change) {
  // Only the first seat with this user id is changed; an id at none of the four seats is ignored.
  for (int position = 1; position <= kOtherPositions; ++position) {
    if (c.table().state.Detail[static_cast<std::size_t>(position)].uid != change.userIdGbk) continue;
    AddGold(c, position, change.amount);
    return;
  }
}

void WealthTip_MouseMove(Client& c) {
  // Without a multiple the tooltips are left as they are, not cleared.
  if (c.table().state.isWealthMutiple == 0) return;
  table::PlayControls& play = c.table().play();
  const QString tip = QStringLiteral("财富加倍 ×") + play.lbwealth.Caption.value();
  play.Imgwealth.ToolTipText = tip;
  play.lbwealth.ToolTipText = tip;
}

}  // namespace rewards
