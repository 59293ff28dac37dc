#include "table/handlers/settlement.h"

#include "app/client.h"
#include "table/animation_controls.h"
#include "table/player/play_controls.h"
#include "video/video.h"
#include "platform/text/gbk_text.h"
#include "rewards/goods_commands.h"
#include "props/props.h"
#include "protocol/goods_messages.h"
#include "protocol/settlement_messages.h"
#include "protocol/table_messages.h"
#include "rewards/rewards.h"
#include "table/settlement/round_settlement.h"
#include "table/settlement/score_window.h"
#include "table/table.h"
#include "table/display/table_animations.h"
#include "video/relay_video.h"

namespace table {
namespace {

// The plug-in settles the hand later: the part that completes it is parked for the main loop.
void ParkForPlugin(Client& c, const protocol::CommandFrame& frame) {
  props::PropState& props = c.props().state;
  props.Prop_SettleState = 1;
  props.Prop_SettlementHeld = true;
  props.Prop_RoundEnd = true;
  props.Prop_ScoreInfo2.clear();
  props.Prop_ScoreLines.clear();
  props.Prop_ScoreInfo3 = {};
  c.propsPlugin().InitShowEnd();
  props.Prop_SettleFrame = frame;
}

}  // namespace

void HandleSettlementPart(Client& c, const protocol::CommandFrame& frame) {
  // A part of a hand already settled changes nothing, not even what waits for the settlement.
  if (c.table().state.settlementParts.Settled()) return;
  const protocol::SettlementPart part = protocol::ReadSettlementPart(frame);
  c.HoldFramesForSettlement();

  c.table().play().Time_Img.Visible = false;
  c.table().play().Number.Visible = false;
  c.table().state.playCountdownOn = false;
  c.rewards().state.handRunningBuy = false;

  ScoreForm& score = c.table().Score().Get();
  for (int i = 0; i < 2 * kSeatCount; ++i) score.State[i].Clear();
  c.table().state.settleText = platform::text::GbkText(part.partTextGbk);

  if (c.props().running() && c.table().state.settlementParts.CompletesWith(part)) {
    ParkForPlugin(c, frame);
  } else {
    HandleRoundSettlement(c, frame);
  }

  if (c.rewards().state.buySmokePending) {
    rewards::SendGoodsCommand(c, protocol::kGoodsPurchase, protocol::kCigarettes,
                            c.rewards().state.deferredPurchaseCount);
    c.rewards().state.buySmokePending = false;
    c.rewards().state.deferredPurchaseCount = 0;
  }
  c.table().state.playerCount = 0;
  video::CloseTableVideo(c);
}

void HandleTableAnimation(Client& c, const protocol::TableAnimation& animation) {
  if (animation.starts()) StartLotteryAnimation(c.table().animations(), c.table().state);
}

}  // namespace table
