/*
 * Checks how plays that beat the cards on the table are found in a hand, how the found hints are
 * cycled through, and which group is lifted for a lead. Cards are written as ranks and turned into
 * card values by helpers; hints come back as positions in the hand and are turned back into ranks
 * for comparison. Besides comparing lists, the main test classifies the hinted cards again and
 * asks the beat rule about them, so a wrong expectation cannot hide an unplayable hint. Further
 * tests cover a full hint table and malformed input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "card_lists.h"
#include "cards/beat_rule.h"
#include "cards/card_list_hand.h"
#include "cards/card_type.h"
#include "cards/hand_queries.h"
#include "cards/play_hints.h"

namespace cards {
namespace {

using test::CardsOfRanks;
using test::Groups;
using test::Joined;
using test::RankRun;
using test::RanksOf;
using Hints = std::vector<std::vector<int>>;

// An empty want means that the hand offers nothing. Hands run from high to low unless a case tests
// otherwise, while a hint lists its runs from low to high: 8 8 7 7 6 6 6 gives 6 6 7 7 8 8.
struct Case {
  const char* name;
  std::vector<int> table;  // classified for its type
  std::vector<int> hand;   // in hand order
  Hints want;              // ranks of each hint's cards, in the hint's order
};

// The search ends at the first kind of answer that yields something: against 9 9 9 9, four 10s
// hide the five 3s, which show up once the higher bomb of four is gone. For two triples the window
// of pairs slides by one rank, so pairs of 5, 6 and 7 give 5-6 and 6-7. For three triples the pair
// ranks are cut into separate blocks: ranks 3 to 8 give 3-5 and 6-8, ranks 3 to 7 give only 3-5.
const Case kCases[] = {
    {"single: single cards first", {9}, {12, 10, 10, 4}, {{12}}},
    {"single: then a card of a pair or triple", {9}, {10, 10, 10, 4}, {{10}}},
    {"single: then bombs", {9}, {7, 7, 7, 7, 4}, {{7, 7, 7, 7}}},
    {"single small joker: three small jokers", {16}, {16, 16, 16, 5, 4}, {{16, 16, 16}}},
    {"single big joker: only bombs", {17}, {17, 16, 9, 9, 9, 9, 5}, {{9, 9, 9, 9}}},
    {"single big joker: nothing", {17}, {17, 16, 9, 9, 5}, {}},
    {"pair: pairs before bombs", {5, 5}, {9, 9, 9, 6, 6, 6, 6}, {{9, 9}}},
    {"pair: joker pairs count", {14, 14}, {17, 17, 16, 3}, {{17, 17}}},
    {"pair run: the lowest one only", {5, 5, 4, 4, 3, 3}, {8, 8, 7, 7, 6, 6, 6, 4, 4}, {{6, 6, 7, 7, 8, 8}}},
    {"pair run: none", {5, 5, 4, 4, 3, 3}, {8, 8, 7, 7, 5, 5, 3, 3}, {}},
    {"triple: above the table only",
     {9, 9, 9},
     {15, 15, 15, 10, 10, 10, 8, 8, 8},
     {{10, 10, 10}, {15, 15, 15}}},
    {"triple run: starts above the table", {5, 5, 5, 4, 4, 4}, {7, 7, 7, 6, 6, 6}, {{6, 6, 6, 7, 7, 7}}},
    {"triple run: searched from above the highest rank", {5, 5, 5, 4, 4, 4}, {6, 6, 6, 5, 5, 5}, {}},
    {"triple with pair: each pair of a higher triple",
     {9, 9, 9, 5, 5},
     {10, 10, 10, 8, 8, 8, 4, 4},
     {{10, 10, 10, 4, 4}, {10, 10, 10, 8, 8}}},
    {"triple with pair: no joker pair", {9, 9, 9, 5, 5}, {17, 17, 10, 10, 10}, {}},
    // Out of rank order the positions counted for the 10s hold a 4: the group is no play.
    {"triple with pair: a hand out of rank order", {9, 9, 9, 5, 5}, {10, 10, 4, 10, 4}, {}},
    {"two triples with two pairs",
     {9, 9, 9, 8, 8, 8, 5, 5, 4, 4},
     {11, 11, 11, 10, 10, 10, 7, 7, 6, 6, 5, 5},
     {{10, 10, 10, 11, 11, 11, 5, 5, 6, 6}, {10, 10, 10, 11, 11, 11, 6, 6, 7, 7}}},
    // Five 9s give a triple and a pair; the pair is taken from the two cards after the triple.
    {"two triples with a pair from the same rank",
     {8, 8, 8, 7, 7, 7, 4, 4, 3, 3},
     {10, 10, 10, 9, 9, 9, 9, 9, 8, 8},
     {{9, 9, 9, 10, 10, 10, 8, 8, 9, 9}}},
    {"series: one hint per three pair ranks",
     Joined({RankRun(9, 7, 3), RankRun(6, 4, 2)}),
     Joined({RankRun(12, 10, 3), RankRun(8, 3, 2)}),
     {Joined({RankRun(10, 12, 3), RankRun(3, 5, 2)}), Joined({RankRun(10, 12, 3), RankRun(6, 8, 2)})}},
    {"series: a remainder of pair ranks gives nothing more",
     Joined({RankRun(9, 7, 3), RankRun(6, 4, 2)}),
     Joined({RankRun(12, 10, 3), RankRun(7, 3, 2)}),
     {Joined({RankRun(10, 12, 3), RankRun(3, 5, 2)})}},
    // Seven triples need a seventh pair rank in the list.
    {"series: seven triples with seven pairs",
     Joined({RankRun(10, 4, 3), RankRun(17, 11, 2)}),
     Joined({RankRun(17, 12, 2), RankRun(11, 5, 3), {3, 3}}),
     {Joined({RankRun(5, 11, 3), {3, 3}, RankRun(12, 17, 2)})}},
    {"bomb of four: higher bomb of four", {9, 9, 9, 9}, Groups({{10, 4}, {3, 5}}), {Groups({{10, 4}})}},
    {"bomb of four: bigger bomb of any rank", {9, 9, 9, 9}, Groups({{7, 4}, {3, 5}}), {Groups({{3, 5}})}},
    {"bomb of five: all jokers, small first", {9, 9, 9, 9, 9}, {17, 17, 16, 16}, {{16, 16, 17, 17}}},
    {"three small jokers: big jokers only", {16, 16, 16}, Groups({{17, 3}, {3, 6}}), {{17, 17, 17}}},
    {"three big jokers: bombs of seven", {17, 17, 17}, Groups({{4, 7}, {3, 6}}), {Groups({{4, 7}})}},
    {"bomb of six: three big jokers", Groups({{5, 6}}), Groups({{17, 3}, {3, 4}}), {{17, 17, 17}}},
    {"bomb of seven: four jokers", Groups({{5, 7}}), {17, 17, 16, 16, 3}, {{16, 16, 17, 17}}},
    {"bomb of eight: four jokers are too few", Groups({{5, 8}}), {17, 17, 16, 16, 3}, {}},
    {"four jokers: bombs of eight", {17, 17, 16, 16}, Groups({{3, 8}}), {Groups({{3, 8}})}},
    {"six jokers: bombs of ten", {17, 17, 17, 16, 16, 16}, Groups({{6, 10}, {3, 9}}), {Groups({{6, 10}})}},
    {"bomb of six: all jokers without three big ones",
     Groups({{5, 6}}),
     {17, 17, 16, 16, 16, 3},
     {{16, 16, 16, 17, 17}}},
    {"bomb of six: three small jokers are too low", Groups({{5, 6}}), {16, 16, 16, 3}, {}},
    {"bomb of nine: six jokers", Groups({{5, 9}}), {17, 17, 17, 16, 16, 16, 3}, {{16, 16, 16, 17, 17, 17}}},
    {"bomb of nine: five jokers are too few", Groups({{5, 9}}), {17, 17, 17, 16, 16, 3}, {}},
    {"bomb of ten: no joker group", Groups({{5, 10}}), Groups({{17, 3}, {16, 3}, {4, 10}}), {}},
    {"bomb of ten: a bigger bomb of a lower rank",
     Groups({{5, 10}}),
     Groups({{17, 3}, {16, 3}, {4, 11}}),
     {Groups({{4, 11}})}},
    {"bomb of eleven: no joker group",
     Groups({{5, 11}}),
     Groups({{17, 3}, {16, 3}, {6, 11}}),
     {Groups({{6, 11}})}},
    // The series on the table leads with three big jokers as its first triple, so no series of
    // triples up to 12 beats it; the search goes on to the bombs.
    {"series: only what the beat rule accepts",
     {17, 17, 17, 9, 9, 9, 8, 8, 8, 7, 7, 7, 5, 5, 3},
     Joined({Groups({{14, 4}}), RankRun(12, 10, 3), {7, 7, 6, 6, 4, 4}}),
     {Groups({{14, 4}})}},
    {"bomb of twelve: a higher one", Groups({{3, 12}}), Groups({{4, 12}}), {Groups({{4, 12}})}},
    // Server values: a card of unknown rank is no card of any rank.
    {"unknown ranks are skipped", {9}, {200, 12, 2}, {{12}}},
};

// Every hint names distinct cards of the hand that make a play beating the table.
void ExpectPlayable(const std::vector<CardValue>& hand, std::span<const std::int32_t> hint,
                    std::span<const CardValue> table, PlayType tableType, const char* name) {
  // The set drops repeated positions, so a card named twice makes it smaller than the hint. It
  // also sorts, so the selection is built in hand order whatever order the hint has.
  std::set<int> positions(hint.begin(), hint.end());
  // A failed ASSERT leaves only this helper; the calling test goes on with its next hint or case.
  ASSERT_EQ(positions.size(), hint.size()) << name;
  std::vector<CardValue> selection;
  for (int p : positions) {
    // Must come before the position is used as an index, since reading past the end of the hand is
    // undefined.
    ASSERT_LT(p, static_cast<int>(hand.size())) << name;
    selection.push_back(hand[p]);
  }
  PlayBuffer buf;
  const PlayType type = GetCardType(selection, buf);
  ASSERT_NE(type, PlayType::Invalid) << name;
  // A valid play may still be too low: a 4 classifies as a single but does not beat a 9.
  EXPECT_TRUE(CanBeatPlay(selection, type, table, tableType)) << name;
}

TEST(BuildPlayHints, OffersGroupsThatAnswerTheTable) {
  for (const Case& c : kCases) {
    std::vector<CardValue> table = CardsOfRanks(c.table);
    PlayBuffer buf;
    const PlayType tableType = GetCardType(table, buf);
    // A table that is no play yields no hints at all, which a case expecting an empty list would
    // take for success.
    ASSERT_NE(tableType, PlayType::Invalid) << c.name;
    const std::vector<CardValue> hand = CardsOfRanks(c.hand);
    PlayHints hints;
    BuildPlayHints(hints, CardListHand(hand), tableType, table);

    Hints got;
    for (int h = 0; h < hints.HintCount; ++h) {
      std::vector<CardValue> cards;
      // A hint holds zero-based positions: for hand 12 10 10 4 against a 9 it is position 0, read
      // back as rank 12.
      for (int p : hints.Hint(h)) cards.push_back(hand[p]);
      got.push_back(RanksOf(cards));
      // Ranks alone would not show a card used twice: position 0 taken two times from 9 9 9 also
      // reads as 9 9.
      ExpectPlayable(hand, hints.Hint(h), table, tableType, c.name);
    }
    // The order of the hints and the order of the cards inside them both count here.
    EXPECT_EQ(got, c.want) << c.name;
  }
}

// The table's triple is of 3s, so the ranks 4 to 14 can answer it. Filling has to end at the row
// limit and drop the remaining 20 combinations instead of writing past the rows.
TEST(BuildPlayHints, StopsAtTheTableCapacity) {
  // Eleven higher triples, each with eleven pairs: 121 combinations for 101 rows.
  const std::vector<CardValue> hand = CardsOfRanks(RankRun(14, 3, 3));
  const std::vector<CardValue> table = CardsOfRanks({3, 3, 3, 4, 4});
  PlayHints hints;
  BuildPlayHints(hints, CardListHand(hand), PlayType::TripleWithPair, table);
  ASSERT_EQ(hints.HintCount, PlayHints::kMaxHints);
  // The last row must hold a whole play, not one cut short when the table filled up.
  ExpectPlayable(hand, hints.Hint(PlayHints::kMaxHints - 1), table, PlayType::TripleWithPair, "last row");
}

// A type code or card count that fits no play must give zero hints. The shared hand could beat the
// single 5 with an 8 or 9, and the five cards with 9 9 9 and a pair, so for those tables the zero
// does not come from a weak hand.
TEST(BuildPlayHints, OffersNothingForMalformedTables) {
  const std::vector<CardValue> hand = CardsOfRanks({9, 9, 9, 8, 8, 8, 5, 5, 4, 4});
  const std::vector<CardValue> single = CardsOfRanks({5});
  // One triple and a pair: every answer of that size classifies as a triple with pair.
  const std::vector<CardValue> five = CardsOfRanks({4, 4, 4, 3, 3});
  const std::vector<CardValue> forty = CardsOfRanks(Groups({{3, 40}}));
  // A group longer than a hint row, e.g. from a hand the server filled with one rank.
  const std::vector<CardValue> oneRank = CardsOfRanks(Groups({{3, 38}}));
  // The spans only refer to the vectors declared above, which have to outlive this table.
  struct Malformed {
    const char* name;
    std::span<const CardValue> hand;
    PlayType type;
    std::span<const CardValue> table;
  };
  const Malformed kMalformed[] = {
      {"code 7", hand, static_cast<PlayType>(7), single},
      {"code 0", hand, PlayType::Invalid, single},
      {"code 24", hand, static_cast<PlayType>(24), single},
      {"no cards on the table", hand, PlayType::Single, {}},
      {"triple run of one card", hand, PlayType::TripleRun, single},
      {"series of one card", hand, PlayType::TriplesWithPairs, single},
      {"series of five cards", hand, PlayType::TriplesWithPairs, five},
      {"series of forty cards", hand, PlayType::TriplesWithPairs, forty},
      {"group longer than a row", oneRank, PlayType::Single, single},
  };
  for (const Malformed& m : kMalformed) {
    PlayHints hints;
    // A leftover count shows whether an early exit still resets it; with a count of 0 from the
    // start the check would prove nothing.
    hints.HintCount = 5;
    BuildPlayHints(hints, CardListHand(m.hand), m.type, m.table);
    EXPECT_EQ(hints.HintCount, 0) << m.name;
  }
}

// The hand has the 12 at position 0 and the 10 at position 1, and both beat the 9. The 10 is
// offered first, then the 12, and the third call wraps round to the 10.
TEST(NextHint, CyclesThroughTheHints) {
  const std::vector<CardValue> hand = CardsOfRanks({12, 10, 4});
  const std::vector<CardValue> table = CardsOfRanks({9});
  PlayHints hints;
  // Hints that were not built yet must give an empty result, and asking must not shift the start
  // of the later cycle.
  EXPECT_TRUE(NextHint(hints).empty());
  BuildPlayHints(hints, CardListHand(hand), PlayType::Single, table);
  ASSERT_EQ(hints.HintCount, 2);
  const std::vector<std::vector<int>> want = {{1}, {0}, {1}};
  for (const auto& positions : want) {
    auto next = NextHint(hints);
    EXPECT_EQ(std::vector<int>(next.begin(), next.end()), positions);
  }
}

// The lowest group stands at the end of the hand. With ten 3s at positions 1 to 10 the last eight
// are lifted, 3 to 10, and positions 1 and 2 stay down.
TEST(SelectLeadGroup, LiftsTheLowestGroupUpToEightCards) {
  struct Lead {
    const char* name;
    std::vector<int> hand;
    std::vector<int> lifted;
  };
  const Lead kLeads[] = {
      {"three 3s", {5, 3, 3, 3}, {1, 2, 3}},
      {"ten 3s", Groups({{9, 1}, {3, 10}}), {3, 4, 5, 6, 7, 8, 9, 10}},
      {"one card", {9}, {0}},
      {"empty hand", {}, {}},
  };
  for (const Lead& l : kLeads) {
    const std::vector<CardValue> cards = CardsOfRanks(l.hand);
    CardListHand hand(cards);
    SelectLeadGroup(hand);
    EXPECT_EQ(hand.Lifted(), l.lifted) << l.name;
  }
}

}  // namespace
}  // namespace cards
