#pragma once

#include "match/match_clock.h"

class Client;

namespace match {

struct MatchControls;

// What a clock step shows on the open panels: the server's clock, the ranked match's remaining
// time, or the countdowns of the list page and of the detail shown.
void ShowClockStep(Client& c, const ClockEffects& effects);
// The match-table view's time line and information labels.
void ShowTableView(MatchControls& m, const TableViewLabels& view);

}  // namespace match
