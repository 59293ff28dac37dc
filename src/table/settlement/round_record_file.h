#pragma once

class Client;

namespace table {

// The round record file in the program folder, one section per settled hand.

// Keeps the Score window of the hand just settled: the seats' names and avatar numbers, every line
// of its ten lists and the colours of lists 0..4.
void SaveRoundRecord(Client& c, int hand);
// Puts a kept hand back into the Score window; hand 0 changes nothing, a hand not kept empties the
// names only.
void LoadRoundRecord(Client& c, int hand);

}  // namespace table
