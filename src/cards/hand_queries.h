#pragma once

#include "cards/own_hand.h"

namespace cards {

// The copies of a card in the own hand: same rank and suit, whatever the card id and flag.
int CountCardInHand(const OwnHand& hand, CardValue value);

// Lifts the lead hint: the last card of the hand with the cards of its rank right before it,
// at most eight in all. An empty hand lifts nothing.
void SelectLeadGroup(OwnHand& hand);

}  // namespace cards
