#pragma once

class Client;

namespace props {

// The result displays after a hand, one step per main-loop tick while their flag is set. The jade
// and draw displays have no pictures at this table: their steps only end them and pass on to the
// Score window.

// The draw-result display ends: the Score window follows when a hand result is pending.
void AnimateDrawResult(Client& c);
// The prize-pool digits stand at once.
void AnimatePrizePool(Client& c);
// From 5000 ms after its start the jade display ends and the pending Score window is shown.
void JadeFinishTick(Client& c);
// More than 2000 ms after the hand the pending Score window is shown, unless the ready chain runs.
void PrizeShowTick(Client& c);
// The Score window of the last hand, shown modeless over the table window when its showing is
// pending; true when it was.
bool ShowPendingResult(Client& c);

}  // namespace props
