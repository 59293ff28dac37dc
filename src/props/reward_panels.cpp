#include "props/reward_panels.h"

#include "app/client.h"

namespace props {

void InitStakeAndPrizePanels(Client&) {}

void SyncStakeBox(Client&, bool) {}

void InitJadeTask(Client& c) {
  RewardFlags& r = c.rewards;
  r.jadeAnimTick = 0;
  r.jadeFinishShown = false;
  r.resultShowPending = false;
}

void HideJadeTaskPanel(Client&) {}

}  // namespace props
