#pragma once

#include <array>
#include <random>
#include <vector>

#include "cards/card_value.h"

namespace server {

inline constexpr int kSeats = 5;
inline constexpr int kDealtCards = 31;
inline constexpr int kExtraCards = 7;

using Hand = std::vector<cards::CardValue>;

// One deal of three decks with six jokers: 31 cards for every seat in hand order, and the seven
// extra cards of the landlord.
struct Deal {
  std::array<Hand, kSeats> hands;
  Hand extra;
};

// Card ids are unique within a seat only (three decks hold more cards than ids): a seat's dealt
// cards get ids 1..31, its extra cards 32..38.
Deal DealPack(std::mt19937& random);

// Hand order: ranks falling, equal ranks by the suits 8, 4, 2, 1, so that identical cards stand
// next to each other.
void SortHand(Hand& hand);

}  // namespace server
