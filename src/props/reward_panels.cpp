#include "props/reward_panels.h"

namespace props {

void InitStakeAndPrizePanels(Client&) {}

void SyncStakeBox(Client&, bool) {}

void InitJadeTask(Client&) {}

void HideJadeTaskPanel(Client&) {}

}  // namespace props
