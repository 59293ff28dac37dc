#include "table/player/called_card.h"

namespace table {
namespace {

constexpr int kUncallableRank = 8;
constexpr int kUncallableSuit = 8;

}  // namespace

bool SameCard(cards::CardValue a, cards::CardValue b) {
  return cards::Rank(a) == cards::Rank(b) && cards::Suit(a) == cards::Suit(b);
}

CalledCard GetCalledCard(std::span<const HandCard> hand) {
  int raisedCount = 0;
  cards::CardValue card = 0;
  for (const HandCard& entry : hand) {
    if (!entry.raised) continue;
    ++raisedCount;
    card = entry.value;
  }
  if (raisedCount != 1) return {};
  int copies = 0;
  for (const HandCard& entry : hand) {
    copies += SameCard(entry.value, card);
  }
  const int rank = cards::Rank(card);
  if (copies <= 1 || rank > cards::kHighestOrdinaryRank ||
      (rank == kUncallableRank && cards::Suit(card) == kUncallableSuit)) {
    return {};
  }
  return {card, copies};
}

}  // namespace table
