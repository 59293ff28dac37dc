/*
 * Names the type of a selection and stores the play in the caller's buffer. GetCardType first
 * checks length and ranks, then Classify picks the type by the number of cards with the help of
 * the group tests. Plays of triples with pairs are reordered in the caller's own list before the
 * copy, so list and buffer end up in the same order.
 */
#include "cards/card_type.h"

#include <algorithm>

#include "cards/group_tests.h"

namespace cards {
namespace {

using T = PlayType;

// The longest play there is: seven triples with seven pairs.
constexpr size_t kMaxPlayCards = 35;

PlayType Classify(std::span<const CardValue> cards) {
  const size_t n = cards.size();
  const bool same = IsSameRank(cards);
  // An empty selection has no first card to read; it gets 0 here and falls through the switch to
  // Invalid.
  const int r0 = n > 0 ? Rank(cards[0]) : 0;
  switch (n) {
    case 1:
      return T::Single;
    case 2:
      return same ? T::Pair : T::Invalid;
    case 3:
      if (!same) return T::Invalid;
      return r0 == kBigJoker ? T::ThreeBigJokers : r0 == kSmallJoker ? T::ThreeSmallJokers : T::Triple;
    case 4:
      if (!same) return T::Invalid;
      return r0 >= kSmallJoker ? T::FourJokers : T::Bomb4;
    case 5:
      if (same) return r0 >= kSmallJoker ? T::FiveJokers : T::Bomb5;
      return IsTripleWithPair(cards) ? T::TripleWithPair : T::Invalid;
    case 6:
      if (same && r0 >= kSmallJoker && Rank(cards[3]) >= kSmallJoker) return T::SixJokers;
      if (same && r0 < kSmallJoker) return T::Bomb6;
      if (IsTripleRun(cards)) return T::TripleRun;
      return IsPairRun(cards) ? T::PairRun : T::Invalid;
    case 7:
      return same ? T::Bomb7 : T::Invalid;
    case 8:
      if (same) return T::Bomb8;
      return IsPairRun(cards) ? T::PairRun : T::Invalid;
    case 9:
      if (same) return T::Bomb9;
      return IsTripleRun(cards) ? T::TripleRun : T::Invalid;
    case 10:
      if (same) return T::Bomb10;
      // Two triples with two pairs have a type of their own; longer plays of this kind become
      // TriplesWithPairs below.
      if (IsTriplesWithPairs(cards)) return T::TwoTriplesWithTwoPairs;
      return IsPairRun(cards) ? T::PairRun : T::Invalid;
    case 11:
      return same ? T::Bomb11 : T::Invalid;
    case 12:
      if (same) return T::Bomb12;
      if (IsTripleRun(cards)) return T::TripleRun;
      return IsPairRun(cards) ? T::PairRun : T::Invalid;
    default:
      break;
  }
  // Pair runs are tried up to 22 cards, eleven pairs; beyond that only triple runs and triples
  // with pairs remain. A selection of 34 cards matches no branch and is Invalid.
  if (n >= 13 && n <= 22) {
    if (IsTripleRun(cards)) return T::TripleRun;
    if (IsPairRun(cards)) return T::PairRun;
    return IsTriplesWithPairs(cards) ? T::TriplesWithPairs : T::Invalid;
  }
  if (n >= 23 && n <= 33) {
    if (IsTripleRun(cards)) return T::TripleRun;
    return IsTriplesWithPairs(cards) ? T::TriplesWithPairs : T::Invalid;
  }
  if (n == kMaxPlayCards) return IsTriplesWithPairs(cards) ? T::TriplesWithPairs : T::Invalid;
  return T::Invalid;
}

enum class Section { Triples, Pairs, Rest };

// A rank held more than three times below 15 carries a triple (and a pair); it goes with the
// triples. Whatever fits neither group follows at the end, so every card stays in the list once.
Section SectionOf(int rank, int count) {
  // Four cards of rank 9 all go to the triples, while four of rank 15 go to the rest.
  if (count == 3 || (count > 3 && rank < kHighestOrdinaryRank)) return Section::Triples;
  return count == 2 ? Section::Pairs : Section::Rest;
}

// Triples, then pairs, each from the highest rank down with the card found last first.
void RewriteIntoPlayOrder(std::span<CardValue> cards) {
  // The list is overwritten while it is being read, so the cards are taken from a copy. The array
  // holds 35, which GetCardType has checked beforehand.
  std::array<CardValue, kMaxPlayCards> original{};
  std::copy(cards.begin(), cards.end(), original.begin());
  std::array<int, kBigJoker + 1> countOf{};
  for (CardValue v : cards) ++countOf[Rank(v)];

  size_t out = 0;
  for (Section section : {Section::Triples, Section::Pairs, Section::Rest}) {
    for (int r = kBigJoker; r >= kLowestRank; --r) {
      if (countOf[r] == 0 || SectionOf(r, countOf[r]) != section) continue;
      // Going backwards reverses the cards within a rank: 7a 7b 7c 9a 9b becomes 7c 7b 7a 9b 9a,
      // the triple leading although 9 is higher.
      for (size_t i = cards.size(); i-- > 0;) {
        if (Rank(original[i]) == r) cards[out++] = original[i];
      }
    }
  }
}

}  // namespace

PlayType GetCardType(std::span<CardValue> cards, PlayBuffer& PlayBuf) {
  // The length is tested first and unknown ranks are refused, because the rewrite uses the rank as
  // an index into its counts.
  const bool known =
      cards.size() <= kMaxPlayCards &&
      std::all_of(cards.begin(), cards.end(), [](CardValue v) { return IsKnownRank(Rank(v)); });
  const PlayType type = known ? Classify(cards) : T::Invalid;
  PlayBuf.type = type;
  // Count stays along with the cards, so Cards() still gives the previous play; a caller has to
  // look at the type first.
  if (type == T::Invalid) return type;
  if (IsTriplesAndPairs(type)) RewriteIntoPlayOrder(cards);
  std::copy(cards.begin(), cards.end(), PlayBuf.cards.begin());
  PlayBuf.count = static_cast<int>(cards.size());
  return type;
}

}  // namespace cards
