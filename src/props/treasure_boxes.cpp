#include "props/treasure_boxes.h"

#include <cmath>
#include <random>

#include "app/client.h"
#include "props/deferred_settlement.h"
#include "props/props.h"

namespace props {
namespace {

constexpr int kChoiceSeconds = 5;
constexpr int kTicksPerSecond = 20;
constexpr int kOthersOpenAt = 2;
constexpr int kOpenPreChosen = -1;
constexpr double kLastBox = 4;
const QString kChoose = QStringLiteral("请选择一个宝箱打开");
const QString kWaitForOthers = QStringLiteral("请等待其他玩家打开宝箱");
const QString kWaitForPlayers = QStringLiteral("请等待玩家打开宝箱");

bool HasText(const std::vector<QString>& texts, std::size_t i) {
  return i < texts.size() && !texts[i].isEmpty();
}

// The own seat has a result in the hand: a prop amount or a result text.
bool OwnSeatHasResult(const PropState& s) {
  return (!s.Prop_ScoreInfo2.empty() && s.Prop_ScoreInfo2[0] > 0) || HasText(s.Prop_ScoreInfo3, 1);
}

bool AnySeatHasResult(const PropState& s) {
  for (std::size_t i = 0; i < s.Prop_ScoreInfo3.size(); ++i) {
    if (HasText(s.Prop_ScoreInfo3, i)) return true;
  }
  return false;
}

void ShowCountdown(Client& c, const QString& text) {
  forms::Label& label = c.mainForm().rewards.LbProp;
  label.Caption = QString::number(c.props().state.Prop_BoxSecs) + QStringLiteral("\r\n") + text;
  label.Visible = true;
}

// A box 0..4, 0 and 4 half as likely as the others, as rounding a uniform draw gives.
int RandomBox(Client& c) {
  std::minstd_rand random(c.platform().clock.Ticks() | 1u);
  return static_cast<int>(std::nearbyint(std::uniform_real_distribution<double>(0, kLastBox)(random)));
}

}  // namespace

void ShowTreasureBoxes(Client& c) {
  PropState& s = c.props().state;
  c.mainForm().rewards.LbProp.Caption = QString();
  if (!AnySeatHasResult(s) && !OwnSeatHasResult(s)) {
    SettleHeldHand(c);
    return;
  }
  s.Prop_BoxSecs = kChoiceSeconds;
  s.Prop_BoxTicks = 0;
  s.Prop_BoxCountdownOn = true;
  ShowCountdown(c, OwnSeatHasResult(s) ? kChoose : kWaitForOthers);
}

void OpenTreasureBox(Client& c, int) {
  c.mainForm().rewards.LbProp.Visible = false;
  SettleHeldHand(c);
}

void TreasureBoxCountdownStep(Client& c) {
  PropState& s = c.props().state;
  if (++s.Prop_BoxTicks < kTicksPerSecond) return;
  s.Prop_BoxTicks = 0;
  --s.Prop_BoxSecs;
  if (s.Prop_Busy) {
    s.Prop_BoxCountdownOn = false;
    return;
  }
  if (!OwnSeatHasResult(s)) {
    ShowCountdown(c, kWaitForPlayers);
    if (s.Prop_BoxSecs > kOthersOpenAt) return;
    s.Prop_BoxCountdownOn = false;
    OpenTreasureBox(c, kOpenPreChosen);
    return;
  }
  ShowCountdown(c, kChoose);
  if (s.Prop_BoxSecs > 0) return;
  s.Prop_BoxCountdownOn = false;
  OpenTreasureBox(c, RandomBox(c));
}

}  // namespace props
