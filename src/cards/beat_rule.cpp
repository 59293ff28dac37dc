#include "cards/beat_rule.h"

namespace cards {
namespace {

// An empty list has no first card; it ranks below every card.
int FirstRank(std::span<const CardValue> cards) {
  return cards.empty() ? 0 : Rank(cards[0]);
}

// The rank of the first three neighbouring cards of one rank; 0 when there are none.
int FirstTripleRank(std::span<const CardValue> cards) {
  for (size_t i = 0; i + 2 < cards.size(); ++i) {
    const int r = Rank(cards[i]);
    if (r == Rank(cards[i + 1]) && r == Rank(cards[i + 2])) return r;
  }
  return 0;
}

}  // namespace

bool CanBeatPlay(std::span<const CardValue> cards, PlayType type, std::span<const CardValue> prevCards,
                 PlayType prevType) {
  if (type == prevType && cards.size() == prevCards.size() && !IsTriplesAndPairs(type)) {
    return FirstRank(cards) > FirstRank(prevCards);
  }
  if (Code(type) > Code(prevType)) return Code(type) > Code(PlayType::TripleRun);
  if (type != prevType) return false;
  if (!IsTriplesAndPairs(type)) return false;
  return FirstTripleRank(cards) > FirstTripleRank(prevCards);
}

}  // namespace cards
