#pragma once

class Client;

namespace table {

// Clears the five seats' hands (every card's picture index -1, counts 0; the card values stay),
// the count of seat arrivals and inGame, and hides the jade-task panel; the seats' login names and
// seat bits stay.
void ResetSeatRecords(Client& c);
// The second name of the same routine, kept by some callers.
inline void ResetSeatRecords2(Client& c) {
  ResetSeatRecords(c);
}

// What the reset does with the own card images: hides them, or leaves their showing to the deal
// that follows at once, which shows its own cards and hides the rest (hiding an image the deal
// shows again in the same step is work without a visible result).
enum class OwnCardImages { Hidden, LeftToTheDeal };

// Clears the table for a new hand: every card, bubble, turn button, the clock, the landlord marker,
// the called card and the hint labels are hidden; the own cards get their size, the play areas
// their anchors and the raised cards their resting line for the scale; the multiplier shows "1"
// and the per-hand counters start again. The show-hand and call buttons stay as they are.
void ResetTableForNewRound(Client& c, OwnCardImages own = OwnCardImages::Hidden);

}  // namespace table
