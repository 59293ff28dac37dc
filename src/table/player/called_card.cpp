/*
 * Reads the called card from the hand: exactly one card must be raised, and the hand must hold at
 * least two copies of it.
 */
#include "table/player/called_card.h"

#include "cards/hand_queries.h"

namespace table {
namespace {

constexpr int kUncallableRank = 8;
constexpr int kUncallableSuit = 8;

}  // namespace

CalledCard GetCalledCard(std::span<const HandCard> hand) {
  int raisedCount = 0;
  cards::CardValue card = 0;
  for (const HandCard& entry : hand) {
    if (!entry.raised) continue;
    ++raisedCount;
    card = entry.value;
  }
  if (raisedCount != 1) return {};
  const int copies = cards::CountCardInHand(hand, card, &HandCard::value);
  const int rank = cards::Rank(card);
  // Rank and suit must both match, so cards of rank 8 in another suit can still be called.
  if (copies <= 1 || rank > cards::kHighestOrdinaryRank ||
      (rank == kUncallableRank && cards::Suit(card) == kUncallableSuit)) {
    return {};
  }
  return {card, copies};
}

}  // namespace table
