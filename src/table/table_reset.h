#pragma once

class Client;

namespace table {

// Clears the five seats' hands (every card's picture index -1, counts 0) and inGame; the seats'
// login names and seat bits stay.
void ResetSeatRecords(Client& c);
// The second name of the same routine, kept by some callers.
inline void ResetSeatRecords2(Client& c) {
  ResetSeatRecords(c);
}

// Clears the table for a new hand: no clock of the previous hand stays visible.
void ResetTableForNewRound(Client& c);

}  // namespace table
