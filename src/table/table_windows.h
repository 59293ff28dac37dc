#pragma once

class Client;

namespace table {

// The table's own result windows, created on their first use and centred on the table window.

// Score with the current hand's record, centred on the table window, or hidden when shown.
void ToggleScore(Client& c);
// Hero, centred on the table window, or hidden when shown; nothing is reloaded.
void ToggleHero(Client& c);

}  // namespace table
