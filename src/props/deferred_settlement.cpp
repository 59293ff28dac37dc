#include "props/deferred_settlement.h"

#include "app/client.h"
#include "props/props.h"
#include "props/treasure_boxes.h"
#include "table/round_settlement.h"

namespace props {
namespace {

constexpr int kScoresReady = 1;
constexpr int kPluginWithTreasureBoxes = 2;

}  // namespace

void SettleHeldHand(Client& c) {
  table::HandleRoundSettlement(c, c.props().state.Prop_SettleFrame);
  if (c.props().state.Prop_State > 0) c.propsPlugin().initshownext(false);
}

bool RunDeferredSettlement(Client& c) {
  PropState& s = c.props().state;
  if (s.Prop_State > 0 && s.Prop_HasRecvPropScore) {
    const int ready = static_cast<std::int16_t>(
        c.propsPlugin().GetScoreInfo(s.Prop_ScoreLines, s.Prop_ScoreInfo2, s.Prop_ScoreInfo3));
    if (ready != kScoresReady) return true;
    s.Prop_HasRecvPropScore = false;
    s.Prop_RoundEnd = false;
    s.Prop_Busy = false;
    if (s.Prop_State == kPluginWithTreasureBoxes) {
      ShowTreasureBoxes(c);
    } else {
      SettleHeldHand(c);
    }
    return true;
  }
  const bool pluginGone = s.Prop_State <= 0;
  s.Prop_RoundEnd = false;
  SettleHeldHand(c);
  return !pluginGone;
}

}  // namespace props
