#pragma once

class Client;

namespace table {

// The end of a settled hand and the way to the next: the table is between hands, a held departure
// may go on, a seated player's ready countdown runs, and the hand goes into the round record file.
void EndSettledHand(Client& c);

}  // namespace table
