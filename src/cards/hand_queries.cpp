#include "cards/hand_queries.h"

namespace cards {
namespace {
constexpr int kMaxLeadGroup = 8;
}

int CountCardInHand(const OwnHand& hand, CardValue value) {
  int copies = 0;
  for (int i = 0; i < hand.CardCount(); ++i) {
    const CardValue v = hand.CardAt(i);
    if (Rank(v) == Rank(value) && Suit(v) == Suit(value)) ++copies;
  }
  return copies;
}

void SelectLeadGroup(OwnHand& hand) {
  const int last = hand.CardCount() - 1;
  if (last < 0) return;
  const int rank = Rank(hand.CardAt(last));
  int first = last;
  while (first > 0 && last - first + 1 < kMaxLeadGroup && Rank(hand.CardAt(first - 1)) == rank) --first;
  for (int i = first; i <= last; ++i) hand.LiftCard(i);
}

}  // namespace cards
