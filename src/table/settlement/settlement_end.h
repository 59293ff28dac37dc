#pragma once

class Client;

namespace table {

// The end of a settled hand and the way to the next: the Score window is placed and its display
// made pending, the status lines say how to go on, the table is between hands, a held departure may
// go on, a seated player's ready countdown runs, the settlement sounds (the win sound when the own
// seat won money), the hand goes into the round record file, and a plug-in exit asked for meanwhile
// is carried out.
void EndSettledHand(Client& c, bool ownSeatWon);

}  // namespace table
