#include "app/tick_hooks.h"

#include "app/client.h"
#include "match/match_messages.h"
#include "props/ready_chain.h"
#include "props/result_displays.h"

namespace app {

void PerTickHooksStep(Client& c) {
  match::refreshLeftTime(c);
  const props::RewardFlags& r = c.rewards;
  if (r.myPrizeAnimOn) props::AnimateDrawResult(c);
  if (r.jadeFinishShown) props::JadeFinishTick(c);
  if (r.resultShowPending) props::PrizeShowTick(c);
  if (r.readyPending) props::ResultDisplayReadyTick(c);
  ++c.data.DBQS_Num;
  if (r.prizePoolAnimOn) props::AnimatePrizePool(c);
}

TickFlow PropsPluginStep(Client&) {
  return TickFlow::Continue;
}

void EmoticonStep(Client&) {}

void VipBadgeStep(Client&) {}

}  // namespace app
