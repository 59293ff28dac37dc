#pragma once

class Client;

namespace rewards {

// The results after a hand, one after the other: the jade display, the draw-result display and the
// Score window, one step per main-loop tick while their flag is set.

// From 5000 ms after its start the jade display ends; the draw result follows, or else the pending
// Score window.
void JadeFinishTick(Client& c);
// More than 2000 ms after the hand: the pending draw result starts, or, with nothing else to show
// and no ready chain running, the Score window.
void PrizeShowTick(Client& c);
// The Score window of the last hand, when its showing is pending, shown modeless in front of the
// table window; true when it was.
bool ShowPendingResult(Client& c);
// The Score window centred over the table surface, as the draw-result display's end shows it.
void ShowResultOverTable(Client& c);

}  // namespace rewards
