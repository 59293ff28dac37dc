/*
 * Decides whether one play beats another from a few facts about each, without looking at the cards
 * again. A rank of 0 stands for a missing card or triple and loses to any real one.
 */
#include "cards/beat_rule.h"

namespace cards {
namespace {

// An empty list has no first card; it ranks below every card.
int FirstRank(std::span<const CardValue> cards) {
  return cards.empty() ? 0 : Rank(cards[0]);
}

int FirstTripleRank(std::span<const CardValue> cards) {
  // Adding to i rather than subtracting from the unsigned size keeps lists shorter than three from
  // wrapping round.
  for (std::size_t i = 0; i + 2 < cards.size(); ++i) {
    const int r = Rank(cards[i]);
    if (r == Rank(cards[i + 1]) && r == Rank(cards[i + 2])) return r;
  }
  return 0;
}

}  // namespace

PlayFacts FactsOf(std::span<const CardValue> cards, PlayType type) {
  return {type, cards.size(), FirstRank(cards), FirstTripleRank(cards)};
}

bool Beats(const PlayFacts& play, const PlayFacts& table) {
  if (play.type == table.type && play.count == table.count && !IsTriplesAndPairs(play.type)) {
    return play.firstRank > table.firstRank;
  }
  // A higher code alone is not enough: it must also lie above TripleRun, otherwise plays of
  // different types do not beat each other.
  if (Code(play.type) > Code(table.type)) return Code(play.type) > Code(PlayType::TripleRun);
  if (play.type != table.type) return false;
  if (!IsTriplesAndPairs(play.type)) return false;
  return play.firstTripleRank > table.firstTripleRank;
}

bool CanBeatPlay(std::span<const CardValue> cards, PlayType type, std::span<const CardValue> prevCards,
                 PlayType prevType) {
  return Beats(FactsOf(cards, type), FactsOf(prevCards, prevType));
}

}  // namespace cards
