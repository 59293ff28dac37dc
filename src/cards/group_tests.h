#pragma once

#include <span>

#include "cards/card_value.h"

// The group tests behind GetCardType. Lists are in hand order (rank descending); runs are
// recognised only from their highest rank down.
namespace cards {

bool IsSameRank(std::span<const CardValue> cards);
bool IsTripleWithPair(std::span<const CardValue> cards);
bool IsPairRun(std::span<const CardValue> cards);
bool IsTripleRun(std::span<const CardValue> cards);
bool IsTriplesWithPairs(std::span<const CardValue> cards);

}  // namespace cards
