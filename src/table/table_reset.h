#pragma once

class Client;

namespace table {

// Clears the five seats' hands (every card's picture index -1, counts 0) and inGame; the seats'
// login names and seat bits stay. The table-play display adds its own per-hand records here.
void ResetSeatRecords(Client& c);
// The second name of the same routine, kept by some callers.
inline void ResetSeatRecords2(Client& c) {
  ResetSeatRecords(c);
}

// Clears the table for a new hand: no clock of the previous hand stays visible. The table-play
// display adds its cards, markers and buttons here.
void ResetTableForNewRound(Client& c);

}  // namespace table
