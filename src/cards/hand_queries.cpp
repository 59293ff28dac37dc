/*
 * Scans back from the last card while ranks match, stopping at eight cards or position 0, then
 * lifts the group in ascending order.
 */
#include "cards/hand_queries.h"

namespace cards {
namespace {
constexpr int kMaxLeadGroup = 8;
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
