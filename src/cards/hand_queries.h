#pragma once

#include <algorithm>
#include <functional>
#include <ranges>

#include "cards/own_hand.h"

namespace cards {

// The copies of a card in a hand, the card itself included (SameCard). valueOf gives the card value
// of a hand entry.
template <std::ranges::input_range Hand, class ValueOf = std::identity>
int CountCardInHand(const Hand& hand, CardValue value, ValueOf valueOf = {}) {
  return static_cast<int>(std::ranges::count_if(
      hand, [value](CardValue card) { return SameCard(card, value); }, valueOf));
}

// Lifts the lead hint: the last card of the hand with the cards of its rank right before it,
// at most eight in all. An empty hand lifts nothing.
void SelectLeadGroup(OwnHand& hand);

}  // namespace cards
