#pragma once

class Client;

namespace props {

// Lays the stake and prize panels out again and clears the stake, pool, draw and ranking state;
// the leave calls it.
void InitStakeAndPrizePanels(Client& c);
// Empties the jade tables and places the jade panel, hidden.
void InitJadeTask(Client& c);

}  // namespace props
