#pragma once

#include <cstddef>
#include <span>

#include "cards/card_value.h"
#include "cards/play_type.h"

namespace cards {

// What the beat rule reads of a play: its type, its number of cards, the rank of its first card
// and the rank of its first three neighbouring cards of one rank (0 when there are none).
struct PlayFacts {
  PlayType type = PlayType::Invalid;
  std::size_t count = 0;
  int firstRank = 0;
  int firstTripleRank = 0;
};

PlayFacts FactsOf(std::span<const CardValue> cards, PlayType type);

// Whether a classified play beats the play on the table. Bombs beat every lower code; otherwise
// only the same type and count with a higher first card wins, except that triples with pairs
// (5, 6, 8) compare their first triple at any count.
bool Beats(const PlayFacts& play, const PlayFacts& table);

// The same for a classified selection against the table's cards in server order.
bool CanBeatPlay(std::span<const CardValue> cards, PlayType type, std::span<const CardValue> prevCards,
                 PlayType prevType);

}  // namespace cards
