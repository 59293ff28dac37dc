#pragma once

class Client;

namespace match {

// Arranges the table window for G_MatchType. Only the normal view exists in this client: the
// tournament seat labels and the match-table panel hide, the gold and level labels show where a
// seat's own labels stand.
void ShowMainFormByMatchType(Client& c);

}  // namespace match
