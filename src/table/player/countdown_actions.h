#pragma once

class Client;

namespace table {

// The own turn ran out: the turn buttons go and, when the turn was armed, the table acts for the
// player: the boss key after too many such turns, then a pass, or the last card of the hand when a
// play is required. The countdown then stops, reloaded with the default length.
void TurnTimedOut(Client& c);

// The pause before the next hand ran out: the table is reset once for the coming hand, the player
// is declared ready, and a pending seat change is shown.
void ReadyTimedOut(Client& c);

}  // namespace table
