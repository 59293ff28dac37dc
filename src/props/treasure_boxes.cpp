/*
 * Drives the stage after a hand in which treasure boxes are chosen and opened. ShowTreasureBoxes
 * lays out the boxes and starts a countdown; a click or the countdown then leads to
 * OpenTreasureBox, which flies the chosen boxes to the centre and starts TimerProp. The timer
 * plays the effect, flies the boxes to their seats and runs the held settlement. Prop_BoxChoice
 * carries each seat's box through these steps, with -1 for none, and Prop_Busy keeps a second
 * opening out.
 */
#include "props/treasure_boxes.h"

#include <cmath>
#include <random>

#include "client/client.h"
#include "props/deferred_settlement.h"
#include "props/prop_controls.h"
#include "props/prop_flight.h"
#include "props/prop_notices.h"
#include "props/prop_result.h"
#include "props/props.h"
#include "props/treasure_box_view.h"

namespace props {
namespace {

constexpr int kChoiceSeconds = 5;
constexpr int kTicksPerSecond = 20;
// Seconds left on the countdown when the other seats' boxes open.
constexpr int kOthersOpenAt = 2;
constexpr int kOpenPreChosen = -1;
constexpr int kLabelColumnWidth = 14;
constexpr int kCountdownHeight = 50;
constexpr forms::Color kRed = 255;
constexpr int kEffect = 1;
const QString kChoose = QStringLiteral("请选择一个宝箱打开");
const QString kWaitForOthers = QStringLiteral("请等待其他玩家打开宝箱");
const QString kWaitForPlayers = QStringLiteral("请等待玩家打开宝箱");

// One non-empty entry for the seat in either table is enough.
bool HasResult(const PropState& s, int p) {
  return !s.Prop_ScoreInfo3[0][p].isEmpty() || !s.Prop_ScoreInfo3[1][p].isEmpty();
}

// The own seat has a result in the hand: a prop amount or items won.
bool OwnSeatHasResult(const PropState& s) {
  return (!s.Prop_ScoreInfo2.empty() && s.Prop_ScoreInfo2[0] > 0) || !s.Prop_ScoreInfo3[1][0].isEmpty();
}

void ShowCountdown(Client& c, const QString& text) {
  forms::Label& label = c.props().controls().LbProp;
  label.Caption = QString::number(c.props().state.Prop_BoxSecs) + QStringLiteral("\r\n") + text;
  label.Visible = true;
}

// A box 0..4, 0 and 4 half as likely as the others, as rounding a uniform draw gives.
int RandomBox(Client& c) {
  // The OR with 1 makes the seed odd and so never 0. The draw is rounded to the nearest whole
  // number: 0.3 gives box 0 and 3.6 gives box 4.
  std::minstd_rand random(c.platform().clock.Ticks() | 1u);
  return static_cast<int>(std::nearbyint(std::uniform_real_distribution<double>(0, kBoxesPerGroup - 1)(random)));
}

// The five closed boxes of a group at their places, in front; enabled for the own choice only.
void ShowGroup(Client& c, int group, bool enabled) {
  const TreasureBoxLayout& layout = c.props().state.Prop_Boxes;
  const QPixmap closed = PluginPicture(layout.closedPic);
  // Box indexes run on across the groups: group 0 has 0 to 4, group 1 has 5 to 9.
  for (int j = group * kBoxesPerGroup; j < (group + 1) * kBoxesPerGroup; ++j) {
    forms::Image* box = Box(c.props().controls(), j);
    if (box == nullptr) continue;
    box->Move(layout.boxPos[j][0], layout.boxPos[j][1], layout.closedSize[0], layout.closedSize[1]);
    box->Picture = closed;
    box->Visible = true;
    box->Enabled = enabled;
    box->ZOrder(0);
  }
}

void ShowStageLabel(Client& c, const QString& text) {
  const Point& centre = c.props().state.Prop_Boxes.labelCentre;
  forms::Label& label = c.props().controls().LbProp;
  label.Alignment = forms::Label::kCenter;
  const int width = TextDisplayWidth(text) * kLabelColumnWidth;
  // Half the width is taken off so that the label sits around the centre point: 18 columns make it
  // 252 wide, starting 126 to the left.
  label.Move(centre[0] - width / 2.0, centre[1], width, kCountdownHeight);
  label.Caption = QString::number(kChoiceSeconds) + QStringLiteral("\r\n") + text;
  label.ForeColor = kRed;
  label.Visible = true;
}

bool StillLoaded(Client& c) {
  return c.props().state.Prop_State > 0;
}

}  // namespace

void ShowTreasureBoxes(Client& c) {
  PropState& s = c.props().state;
  c.props().controls().LbProp.Caption = QString();
  // Cleared before any choice is made, because later steps read 0 or more as a chosen box.
  s.Prop_BoxChoice.fill(-1);
  int first = 0;
  while (first < kPluginPositions && !HasResult(s, first)) ++first;
  if (first == kPluginPositions) {
    SettleHeldHand(c);
    return;
  }
  QString text = kChoose;
  if (first == 0) {
    ShowGroup(c, 0, true);
  } else {
    // Groups go to the seats with a result in seat order, not by seat number. With results at 1
    // and 3, seat 1 gets group 0 and seat 3 gets group 1, where a draw of 3 becomes box 8.
    int group = 0;
    for (int p = 1; p < kPluginPositions; ++p) {
      if (!HasResult(s, p)) continue;
      ShowGroup(c, group, false);
      s.Prop_BoxChoice[p] = RandomBox(c) + group * kBoxesPerGroup;
      ++group;
    }
    text = kWaitForOthers;
  }
  ShowStageLabel(c, text);
  s.Prop_LabelTimed = false;
  s.Prop_BoxCountdownOn = true;
  s.Prop_BoxTicks = 0;
  s.Prop_BoxSecs = kChoiceSeconds;
}

void OpenTreasureBox(Client& c, int index) {
  PropState& s = c.props().state;
  PropControls& controls = c.props().controls();
  // One opening at a time: a click during the countdown's own opening changes nothing.
  s.Prop_Busy = true;
  // With -1 the choices stored by ShowTreasureBoxes are used. Otherwise the index is stored as the
  // own choice, which later tells TimerProp_Timer whose box to fly back.
  std::vector<int> chosen;
  if (index == kOpenPreChosen) {
    for (int p = 1; p < kPluginPositions; ++p) {
      if (s.Prop_BoxChoice[p] >= 0) chosen.push_back(s.Prop_BoxChoice[p]);
    }
  } else {
    s.Prop_BoxChoice[0] = index;
    chosen.push_back(index);
  }
  for (const int box : chosen) {
    // A shutdown during the flight has unloaded the boxes and run the settlement: nothing is left.
    if (!AnimatePropFlight(c, box, Flight::ToCentre, 0) || !StillLoaded(c)) return;
  }
  // Boxes are hidden only after all flights have succeeded; an index without a box is passed over.
  for (const int box : chosen) {
    if (forms::Image* b = Box(controls, box)) {
      b->Visible = false;
      b->Enabled = false;
    }
  }
  if (s.Prop_State == 2) c.propsPlugin().ShowGif(kEffect, true);
  // The state is checked again after the plug-in call, before the timer is set up for boxes that
  // may be gone.
  if (!StillLoaded(c)) return;
  controls.TimerProp.Interval = s.Prop_Boxes.effectTiming[0];
  // TimerProp serves both the label's time limit and the effect, so the label's limit is switched
  // off and the effect's counters are complete before the timer starts.
  s.Prop_EffectTicks = 0;
  s.Prop_EffectOn = true;
  s.Prop_LabelTimed = false;
  s.Prop_EffectLimit = s.Prop_Boxes.effectTiming[1];
  ShowPropResult(c, kPrepareResult);
  controls.TimerProp.Enabled = true;
}

void ImgProp_Click(Client& c, int index) {
  PropState& s = c.props().state;
  // Outside state 2 a click opens nothing and clears the boxes away.
  if (s.Prop_State != 2) {
    UnloadBoxes(c.props().controls());
    return;
  }
  // Only the own group's boxes take clicks.
  if (s.Prop_Busy || index < 0 || index >= kBoxesPerGroup) return;
  OpenTreasureBox(c, index);
}

void TreasureBoxCountdownStep(Client& c) {
  PropState& s = c.props().state;
  // Everything below runs once in 20 calls, when a full second has passed.
  if (++s.Prop_BoxTicks < kTicksPerSecond) return;
  s.Prop_BoxTicks = 0;
  --s.Prop_BoxSecs;
  // An opening already under way ends the countdown without touching the label.
  if (s.Prop_Busy) {
    s.Prop_BoxCountdownOn = false;
    return;
  }
  if (!OwnSeatHasResult(s)) {
    ShowCountdown(c, kWaitForPlayers);
    // Starting from 5, this sees 4, 3 and then 2, so the boxes open after three seconds.
    if (s.Prop_BoxSecs > kOthersOpenAt) return;
    s.Prop_BoxCountdownOn = false;
    OpenTreasureBox(c, kOpenPreChosen);
    return;
  }
  ShowCountdown(c, kChoose);
  if (s.Prop_BoxSecs > 0) return;
  // Switched off before the opening, so the countdown does not go on during the flight. The random
  // box belongs to group 0, the own seat's group.
  s.Prop_BoxCountdownOn = false;
  OpenTreasureBox(c, RandomBox(c));
}

void TimerProp_Timer(Client& c) {
  PropState& s = c.props().state;
  forms::Timer& timer = c.props().controls().TimerProp;
  // Off while the step works and on again at the end. The paths that finish the label or the
  // effect return early and leave it off.
  timer.Enabled = false;
  if (s.Prop_LabelTimed && !s.Prop_EffectOn) {
    if (++s.Prop_LabelTicks >= s.Prop_LabelLimit) {
      HidePropLabel(c);
      s.Prop_LabelTicks = 0;
      s.Prop_LabelTimed = false;
      return;
    }
  } else if (s.Prop_EffectOn) {
    // With a limit of 10, ticks 1 to 9 pass their own number to ShowPropResult; the tenth passes
    // the limit and ends the effect.
    if (++s.Prop_EffectTicks < s.Prop_EffectLimit) {
      ShowPropResult(c, s.Prop_EffectTicks);
    } else {
      s.Prop_EffectOn = false;
      s.Prop_EffectTicks = 0;
      ShowPropResult(c, s.Prop_EffectLimit);
      if (StillLoaded(c)) c.propsPlugin().ShowGif(kEffect, false);
      // No own choice means the others' boxes were opened, each flying to its seat. A failed
      // flight stops the remaining ones, but the settlement below still runs.
      if (s.Prop_BoxChoice[0] == -1) {
        for (int p = 1; p < kPluginPositions; ++p) {
          if (s.Prop_BoxChoice[p] < 0) continue;
          if (!AnimatePropFlight(c, s.Prop_BoxChoice[p], Flight::ToSeat, p)) break;
        }
      } else {
        AnimatePropFlight(c, s.Prop_BoxChoice[0], Flight::ToSeat, 0);
      }
      SettleHeldHand(c);
      return;
    }
  }
  timer.Enabled = true;
}

}  // namespace props
