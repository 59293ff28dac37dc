#include "props/reward_panels.h"

namespace props {

void InitStakeAndPrizePanels(Client&) {}

void InitJadeTask(Client&) {}

}  // namespace props
