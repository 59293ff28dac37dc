#pragma once

class Client;

namespace props {

// Lays the stake and prize panels out again and clears the stake, pool, draw and ranking state.
// The stakes and prizes issue fills it; the leave calls it already.
void InitStakeAndPrizePanels(Client& c);
// Empties the jade tables and places the jade panel, hidden. Filled by the jade-task issue.
void InitJadeTask(Client& c);

}  // namespace props
