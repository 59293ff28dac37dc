#include "props/reward_panels.h"

#include "app/client.h"
#include "rewards/rewards.h"

namespace props {

void InitStakeAndPrizePanels(Client& c) {
  // The prize-ranking button stands at the left edge; the tournament buttons stack above it.
  c.mainForm().rewards.bt_prizesort.Move(3 * c.window.ScaleX, 593 * c.window.ScaleY);
}

void SyncStakeBox(Client&, bool) {}

void InitJadeTask(Client& c) {
  rewards::RewardFlags& r = c.rewards().state;
  r.jadeAnimTick = 0;
  r.jadeFinishShown = false;
  r.resultShowPending = false;
}

void HideJadeTaskPanel(Client&) {}

}  // namespace props
