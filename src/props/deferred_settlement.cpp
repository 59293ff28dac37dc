/*
 * Holds a finished hand's settlement frame in PropState until the plug-in's scores are in, then
 * passes it to table::HandleRoundSettlement. ParkForPlugin stores the frame and raises the held
 * flag; RunDeferredSettlement polls GetScoreInfo and goes on to SettleHeldHand or
 * ShowTreasureBoxes. AddPropScoreLines copies the results into the score sheet's input, and
 * UsePropScores wipes those the sheet used.
 */
#include "props/deferred_settlement.h"

#include "client/client.h"
#include "props/props.h"
#include "props/treasure_boxes.h"
#include "table/settlement/round_settlement.h"
#include "table/settlement/score_sheet.h"

namespace props {
namespace {

constexpr int kScoresReady = 1;
constexpr int kPluginWithTreasureBoxes = 2;

void StopWaitingForScores(PropState& s) {
  s.Prop_HasRecvPropScore = false;
  s.Prop_RoundEnd = false;
  s.Prop_ScoreAskedAt.reset();
}

// The first call only starts the clock and so measures no wait; exactly 10000 ms already counts as
// too long.
bool WaitedTooLong(Client& c, PropState& s) {
  const std::uint32_t now = c.platform().clock.Ticks();
  if (!s.Prop_ScoreAskedAt) s.Prop_ScoreAskedAt = now;
  return platform::ElapsedMs(*s.Prop_ScoreAskedAt, now) >= kScoreWaitMs;
}

}  // namespace

void SettleHeldHand(Client& c) {
  PropState& s = c.props().state;
  if (!s.Prop_SettlementHeld) return;
  // Lowered before the handler runs, so a nested or repeated call finds nothing held and cannot
  // settle the hand twice.
  s.Prop_SettlementHeld = false;
  StopWaitingForScores(s);
  table::HandleRoundSettlement(c, s.Prop_SettleFrame);
  if (s.Prop_State > 0) c.propsPlugin().initshownext(false);
}

void DropHeldSettlement(PropState& s) {
  StopWaitingForScores(s);
  s.Prop_SettlementHeld = false;
  s.Prop_SettleState = 0;
  s.Prop_ExitRequested = false;
  s.Prop_SettleFrame = protocol::CommandFrame();
}

bool RunDeferredSettlement(Client& c) {
  PropState& s = c.props().state;
  if (s.Prop_State > 0 && s.Prop_HasRecvPropScore) {
    const int ready = static_cast<std::int16_t>(
        c.propsPlugin().GetScoreInfo(s.Prop_ScoreLines, s.Prop_ScoreInfo2, s.Prop_ScoreInfo3));
    if (ready != kScoresReady) {
      if (WaitedTooLong(c, s)) SettleHeldHand(c);
      return true;
    }
    // Prop_SettlementHeld stays up here, so the hand can still be settled after the treasure
    // boxes.
    StopWaitingForScores(s);
    s.Prop_Busy = false;
    if (s.Prop_State == kPluginWithTreasureBoxes) {
      ShowTreasureBoxes(c);
    } else {
      SettleHeldHand(c);
    }
    return true;
  }
  // Read before settling, since the handler gets the whole client and might change Prop_State.
  const bool pluginGone = s.Prop_State <= 0;
  SettleHeldHand(c);
  return !pluginGone;
}

void ParkForPlugin(Client& c, const protocol::CommandFrame& frame) {
  PropState& s = c.props().state;
  s.Prop_SettleState = 1;
  s.Prop_SettlementHeld = true;
  s.Prop_RoundEnd = true;
  // Without this, a hand settled after a timeout would count the results of the hand before.
  s.Prop_ScoreInfo2.clear();
  s.Prop_ScoreLines.clear();
  s.Prop_ScoreInfo3 = {};
  c.props().plugin().InitShowEnd();
  s.Prop_SettleFrame = frame;
}

void AddPropScoreLines(const PropState& s, table::ScoreSheetInput& in) {
  for (int p = 0; p < table::kSeatCount; ++p) {
    // The lists may be empty or short; such seats keep what the input already holds.
    if (p < static_cast<int>(s.Prop_ScoreLines.size())) in.propLines[p] = s.Prop_ScoreLines[p];
    if (p < static_cast<int>(s.Prop_ScoreInfo2.size())) in.propAmounts[p] = s.Prop_ScoreInfo2[p];
  }
}

void UsePropScores(PropState& s, const table::ScoreSheet& sheet) {
  for (int p = 0; p < table::kSeatCount; ++p) {
    if (!sheet.propsUsed[p]) continue;
    s.Prop_ScoreLines[p].clear();
    if (p < static_cast<int>(s.Prop_ScoreInfo2.size())) s.Prop_ScoreInfo2[p] = 0;
    s.Prop_ScoreInfo3 = {};
  }
}

}  // namespace props
