#include "props/reward_panels.h"

#include "app/client.h"
#include "rewards/prize_reset.h"

namespace props {

void InitStakeAndPrizePanels(Client& c) {
  rewards::ResetPrizeDisplays(c);
}

void SyncStakeBox(Client&, bool) {}

}  // namespace props
