/*
 * Runs the tick's hooks for displays and the props plug-in. Flags in the rewards and props state
 * decide which hooks run, and they are read through references at the moment of each test, so a
 * flag changed by an earlier hook already counts in the same tick.
 */
#include "app/tick_hooks.h"

#include "chat/chat.h"
#include "chat/chat_tick_steps.h"
#include "client/client.h"
#include "match/match_messages.h"
#include "props/deferred_settlement.h"
#include "props/plugin_pump.h"
#include "props/prop_plugin_life.h"
#include "props/props.h"
#include "props/treasure_boxes.h"
#include "rewards/draw_display.h"
#include "rewards/prize_pool_display.h"
#include "rewards/ready_chain.h"
#include "rewards/result_displays.h"
#include "rewards/rewards.h"
#include "table/table.h"

namespace app {

void PerTickHooksStep(Client& c) {
  match::refreshLeftTime(c);
  const rewards::RewardFlags& r = c.rewards().state;
  if (r.myPrizeAnimOn) rewards::AnimateDrawResult(c);
  if (r.jadeFinishShown) rewards::JadeFinishTick(c);
  if (r.resultShowPending) rewards::PrizeShowTick(c);
  if (r.readyPending) rewards::ResultDisplayReadyTick(c);
  chat::CountEmoticonTick(c.chat().state);
  if (r.pool.prizePoolAnimOn) rewards::AnimatePrizePool(c);
}

TickFlow PropsPluginStep(Client& c) {
  props::PropState& s = c.props().state;
  // The order matters: a failed plug-in is shut down before its requests are pumped, and the
  // countdown is reached only when no earlier step has ended the tick.
  if (props::ShutDownFailedPlugin(c)) return TickFlow::SkipRest;
  if (!props::PumpPluginRequests(c)) return TickFlow::SkipRest;
  if (s.Prop_RoundEnd && !props::RunDeferredSettlement(c)) return TickFlow::SkipRest;
  if (s.Prop_BoxCountdownOn) props::TreasureBoxCountdownStep(c);
  return TickFlow::Continue;
}

}  // namespace app
