/*
 * Checks how a selection of cards is classified and what the call leaves in its two outputs, the
 * card list and the PlayBuffer. Each test builds cards from ranks, calls GetCardType and compares
 * the returned type, the new order of the list or the buffer's contents. A valid call leaves the
 * same cards in the same order in both outputs. An invalid one changes the buffer's type but not
 * its cards, so the type has to be read first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "card_lists.h"
#include "cards/card_type.h"

namespace cards {
namespace {

using test::CardsOfRanks;
using test::Groups;
using test::Joined;
using test::RankRun;
using test::RanksOf;
using T = PlayType;

// The order of `ranks` matters: 9, 9, 8, 8, 7, 7 is a pair run, but the same cards in rising order
// are invalid.
struct Case {
  const char* name;
  std::vector<int> ranks;
  PlayType want;
};

// Runs end at 14, so 15, 15, 14, 14, 13, 13 is no pair run, though 15s may serve as the triple or
// pair of other plays. Pairs are counted as windows of two neighbouring equal cards: three 16s
// give two and twelve 15s give eleven, thirteen in all. In the row with eight pairs the 17s, 16s,
// 15s and 5s give 2 + 2 + 3 + 1. The longest valid row has 35 cards; 36 are refused even as an
// unbroken run of triples.
const Case kCases[] = {
    {"no cards", {}, T::Invalid},
    {"big joker alone", {17}, T::Single},
    {"two small jokers", {16, 16}, T::Pair},
    {"small and big joker", {17, 16}, T::Invalid},
    {"three small jokers", {16, 16, 16}, T::ThreeSmallJokers},
    {"three big jokers", {17, 17, 17}, T::ThreeBigJokers},
    {"big joker with two small", {17, 16, 16}, T::Invalid},
    {"three 15s", {15, 15, 15}, T::Triple},
    {"four mixed jokers", {17, 17, 16, 16}, T::FourJokers},
    {"four equal", {9, 9, 9, 9}, T::Bomb4},
    {"three 9s with a joker", {16, 9, 9, 9}, T::Invalid},
    {"five jokers", {17, 17, 17, 16, 16}, T::FiveJokers},
    {"five equal", {4, 4, 4, 4, 4}, T::Bomb5},
    {"triple with pair", {7, 7, 7, 4, 4}, T::TripleWithPair},
    {"triple of 15s with pair", {15, 15, 15, 9, 9}, T::TripleWithPair},
    {"joker pair with triple", {17, 17, 9, 9, 9}, T::TripleWithPair},
    {"small jokers are no triple", {16, 16, 16, 9, 9}, T::Invalid},
    {"four with a single", {9, 9, 9, 9, 8}, T::Invalid},
    {"six jokers", {17, 17, 17, 16, 16, 16}, T::SixJokers},
    {"six equal", {6, 6, 6, 6, 6, 6}, T::Bomb6},
    {"two triples in a run", {9, 9, 9, 8, 8, 8}, T::TripleRun},
    {"three pairs in a run", {9, 9, 8, 8, 7, 7}, T::PairRun},
    {"pair run up to 15", {15, 15, 14, 14, 13, 13}, T::Invalid},
    {"rising pair run", {7, 7, 8, 8, 9, 9}, T::Invalid},
    {"four with a pair", {9, 9, 9, 9, 8, 8}, T::Invalid},
    {"triple run up to 15", {15, 15, 15, 14, 14, 14}, T::Invalid},
    {"triples with a gap", {9, 9, 9, 7, 7, 7}, T::Invalid},
    {"seven equal", Groups({{5, 7}}), T::Bomb7},
    {"eight equal", Groups({{5, 8}}), T::Bomb8},
    {"four pairs in a run", {10, 10, 9, 9, 8, 8, 7, 7}, T::PairRun},
    {"nine equal", Groups({{5, 9}}), T::Bomb9},
    {"three triples in a run", RankRun(5, 3, 3), T::TripleRun},
    {"ten equal", Groups({{5, 10}}), T::Bomb10},
    {"two triples with low pairs", {9, 9, 9, 8, 8, 8, 5, 5, 4, 4}, T::TwoTriplesWithTwoPairs},
    {"two triples with high pairs", {11, 11, 10, 10, 9, 9, 9, 8, 8, 8}, T::TwoTriplesWithTwoPairs},
    {"two triples with pairs apart", {9, 9, 9, 8, 8, 8, 6, 6, 4, 4}, T::Invalid},
    {"two triples with a pair of 15s", {15, 15, 14, 14, 9, 9, 9, 8, 8, 8}, T::Invalid},
    {"two triples apart with pairs", {9, 9, 9, 7, 7, 7, 5, 5, 4, 4}, T::Invalid},
    {"five pairs in a run", RankRun(9, 5, 2), T::PairRun},
    {"eleven equal", Groups({{5, 11}}), T::Bomb11},
    {"twelve equal", Groups({{5, 12}}), T::Bomb12},
    {"four triples in a run", RankRun(9, 6, 3), T::TripleRun},
    {"six pairs in a run", RankRun(9, 4, 2), T::PairRun},
    {"pair run with one card below", Joined({RankRun(9, 4, 2), {3}}), T::Invalid},
    {"three triples with pairs", {17, 17, 9, 9, 9, 8, 8, 8, 7, 7, 7, 5, 5, 3, 3}, T::TriplesWithPairs},
    {"three triples apart with pairs", {17, 17, 10, 10, 10, 7, 7, 7, 5, 5, 5, 4, 4, 3, 3}, T::Invalid},
    {"four triples with pairs", Joined({RankRun(12, 9, 3), RankRun(6, 3, 2)}), T::TriplesWithPairs},
    {"longest pair run", RankRun(14, 4, 2), T::PairRun},
    {"longest triple run", RankRun(14, 4, 3), T::TripleRun},
    {"any 34 cards", Joined({RankRun(14, 4, 3), {3}}), T::Invalid},
    {"seven triples with seven pairs", Joined({{17, 17, 16, 16}, RankRun(14, 8, 3), RankRun(7, 3, 2)}),
     T::TriplesWithPairs},
    {"36 cards", RankRun(14, 3, 3), T::Invalid},
    // Server values: only ranks 3..17 are cards.
    {"rank 2 alone", {2}, T::Invalid},
    {"rank 18 alone", {18}, T::Invalid},
    {"pair of rank 0", {0, 0}, T::Invalid},
    {"triple run with rank 2s", {3, 3, 3, 2, 2, 2}, T::Invalid},
    // Overlapping windows lead the run test before the first card.
    {"five 12s, an 11 and three 10s", {12, 12, 12, 12, 12, 11, 10, 10, 10}, T::Invalid},
    // Thirteen pair windows: the lists stop at seven without writing past them.
    {"twelve 15s with three jokers", Groups({{16, 3}, {15, 12}}), T::Invalid},
    // An eighth pair must not be dropped silently: it makes the series invalid.
    {"seven triples with eight pairs",
     Joined({Groups({{17, 3}, {16, 3}, {15, 4}}), RankRun(14, 8, 3), {5, 5, 4, 3}}), T::Invalid},
    // Three triples of 11, 9 and 9 are no series, though the lowest plus two is the highest.
    {"series with a repeated triple", Groups({{11, 3}, {9, 6}, {6, 2}, {5, 2}, {4, 2}}), T::Invalid},
};

TEST(GetCardType, ClassifiesSelections) {
  for (const Case& c : kCases) {
    std::vector<CardValue> cards = CardsOfRanks(c.ranks);
    // A new buffer for each row, so no type can be left over from the row before.
    PlayBuffer buf;
    EXPECT_EQ(GetCardType(cards, buf), c.want) << c.name;
    // The buffer must agree with the return value for invalid selections too.
    EXPECT_EQ(buf.type, c.want) << c.name;
  }
}

// Ranks before and after the call; every row is a triple or series with pairs, the plays whose
// cards get rearranged.
struct OrderCase {
  const char* name;
  std::vector<int> ranks;
  std::vector<int> wantRanks;
};

// Triples come first, from high to low, then the remaining cards in falling order. So 11, 11, 10,
// 10, 9, 9, 9, 8, 8, 8 becomes the 9s, the 8s, the 11s and the 10s, although the pairs rank
// higher.
const OrderCase kOrderCases[] = {
    {"triple with pair kept", {7, 7, 7, 4, 4}, {7, 7, 7, 4, 4}},
    {"joker pair after the triple", {17, 17, 9, 9, 9}, {9, 9, 9, 17, 17}},
    {"pairs before triples", {11, 11, 10, 10, 9, 9, 9, 8, 8, 8}, {9, 9, 9, 8, 8, 8, 11, 11, 10, 10}},
    {"series with a joker pair",
     {17, 17, 9, 9, 9, 8, 8, 8, 7, 7, 7, 5, 5, 3, 3},
     {9, 9, 9, 8, 8, 8, 7, 7, 7, 17, 17, 5, 5, 3, 3}},
    // Five 8s are a triple and a pair; every card must stay in the play exactly once.
    {"five cards of one rank", {9, 9, 9, 8, 8, 8, 8, 8, 7, 7}, {9, 9, 9, 8, 8, 8, 8, 8, 7, 7}},
    // Four 15s count as three pairs and the singles ride along.
    {"four 15s as pairs",
     {15, 15, 15, 15, 9, 9, 9, 8, 8, 8, 7, 7, 7, 4, 3},
     {9, 9, 9, 8, 8, 8, 7, 7, 7, 15, 15, 15, 15, 4, 3}},
};

TEST(GetCardType, RewritesTriplesWithPairsIntoPlayOrder) {
  for (const OrderCase& c : kOrderCases) {
    std::vector<CardValue> cards = CardsOfRanks(c.ranks);
    // Saved before the call, which overwrites `cards`.
    const std::vector<CardValue> dealt = cards;
    PlayBuffer buf;
    ASSERT_NE(GetCardType(cards, buf), T::Invalid) << c.name;
    EXPECT_EQ(RanksOf(cards), c.wantRanks) << c.name;
    // Ranks alone would not reveal a card that was doubled while its twin was lost. CardsOfRanks
    // gives every card its own id, so comparing whole cards does.
    EXPECT_TRUE(std::is_permutation(cards.begin(), cards.end(), dealt.begin(), dealt.end())) << c.name;
    EXPECT_TRUE(std::ranges::equal(buf.Cards(), cards)) << c.name;
  }
}

// Ranks cannot show which of several equal cards went where, so this test compares whole cards.
TEST(GetCardType, KeepsTrackOfEachPhysicalCard) {
  struct CardOrder {
    const char* name;
    std::vector<int> ranks;
    // Zero-based indexes into the dealt list: 2, 1, 0, 4, 3 means the third 7 comes first and the
    // last 4 comes before the other.
    std::vector<int> dealtPositions;  // of the cards in the play's order
  };
  const CardOrder kOrders[] = {
      {"triple with pair takes each group in reverse list order", {7, 7, 7, 4, 4}, {2, 1, 0, 4, 3}},
      {"other plays stay in hand order", {9, 9, 9, 8, 8, 8}, {0, 1, 2, 3, 4, 5}},
  };
  for (const CardOrder& o : kOrders) {
    std::vector<CardValue> cards = CardsOfRanks(o.ranks);
    std::vector<CardValue> want;
    // Must be done before GetCardType, since the positions refer to the dealt order that the call
    // may change.
    for (int p : o.dealtPositions) want.push_back(cards[p]);
    PlayBuffer buf;
    // The returned type is ignored because the order alone is checked here.
    GetCardType(cards, buf);
    EXPECT_EQ(cards, want) << o.name;
    EXPECT_TRUE(std::ranges::equal(buf.Cards(), want)) << o.name;
  }
}

// One buffer serves both calls, so the second starts with the pair still stored in it.
TEST(GetCardType, InvalidSelectionKeepsThePreviousPlay) {
  PlayBuffer buf;
  std::vector<CardValue> pair = CardsOfRanks({9, 9});
  GetCardType(pair, buf);
  // Two different ranks make no play.
  std::vector<CardValue> junk = CardsOfRanks({9, 8});
  EXPECT_EQ(GetCardType(junk, buf), T::Invalid);
  EXPECT_EQ(buf.type, T::Invalid);
  // The pair of 9s is still there although the type now says Invalid. Code that reads Cards()
  // without looking at the type would take the old play for the new selection.
  EXPECT_TRUE(std::ranges::equal(buf.Cards(), pair));
}

}  // namespace
}  // namespace cards
