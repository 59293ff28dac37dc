#pragma once

#include <cstdint>
#include <span>

#include "cards/card_value.h"

namespace table {

// One card of the own hand as the call button sees it.
struct HandCard {
  cards::CardValue value = 0;
  bool raised = false;
};

struct CalledCard {
  cards::CardValue value = 0;  // 0: no card may be called
  int copies = 0;              // own cards of its rank and suit, itself included
};

// GetCalledCard: the one raised card, when the hand holds it at least twice, it is no joker and
// it is not the 8 of suit 8.
CalledCard GetCalledCard(std::span<const HandCard> hand);

}  // namespace table
