/*
 * Resets the jade display and the pending result in the shared reward flags, leaving readyPending
 * alone.
 */
#include "props/reward_panels.h"

#include "app/client.h"
#include "rewards/rewards.h"

namespace props {

void InitJadeTask(Client& c) {
  rewards::RewardFlags& r = c.rewards().state;
  r.jadeAnimTick = 0;
  r.jadeFinishShown = false;
  r.resultShowPending = false;
}

void HideJadeTaskPanel(Client&) {}

}  // namespace props
