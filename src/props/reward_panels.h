#pragma once

class Client;

namespace props {

// Lays the stake and prize panels out again and clears the stake, pool, draw and ranking state;
// the leave calls it.
void InitStakeAndPrizePanels(Client& c);
// Puts the stake box in line with the cigarettes owned and sends the stake when it is at least 1 and
// force is set or it changed. The table owns no goods, so the stake stays 0 and nothing is sent.
void SyncStakeBox(Client& c, bool force);

}  // namespace props
