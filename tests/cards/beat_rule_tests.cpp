/*
 * Checks when one play beats another, and how copies of a card are counted in a hand. Rows of
 * ranks become cards through CardsOfRanks, GetCardType classifies the selection and may reorder
 * it, and CanBeatPlay then gets both plays with their types. One table of rows classifies the play
 * to beat as well; the other passes it untouched with a given type, so its triples may stand
 * anywhere in the list.
 */
#include <gtest/gtest.h>

#include "card_lists.h"
#include "cards/beat_rule.h"
#include "cards/card_type.h"
#include "cards/hand_queries.h"

namespace cards {
namespace {

using test::CardsOfRanks;
using test::Groups;
using test::Joined;
using test::RankRun;
using T = PlayType;

// Both lists hold ranks in falling order, as GetCardType expects a hand; `beats` is the answer for
// the selection against the table.
struct Case {
  const char* name;
  std::vector<int> selection;
  std::vector<int> table;
  bool beats;
};

// Both plays are classified first, as the table does with its selection.
const Case kCases[] = {
    {"bomb of four beats a 22-card pair run",
     {3, 3, 3, 3},
     Groups({{14, 2}, {13, 2}, {12, 2}, {11, 2}, {10, 2}, {9, 2}, {8, 2}, {7, 2}, {6, 2}, {5, 2}, {4, 2}}),
     true},
    {"three small jokers beat a bomb of five", {16, 16, 16}, {9, 9, 9, 9, 9}, true},
    {"three small jokers lose to a bomb of six", {16, 16, 16}, {3, 3, 3, 3, 3, 3}, false},
    {"bomb of 9s beats bomb of 5s", {9, 9, 9, 9}, {5, 5, 5, 5}, true},
    {"bomb of 5s loses to bomb of 9s", {5, 5, 5, 5}, {9, 9, 9, 9}, false},
    {"equal bombs do not beat", {9, 9, 9, 9}, {9, 9, 9, 9}, false},
    {"six jokers lose to a bomb of ten", {17, 17, 17, 16, 16, 16}, Groups({{3, 10}}), false},
    {"triple run does not beat a pair run", {14, 14, 14, 13, 13, 13}, {5, 5, 4, 4, 3, 3}, false},
    {"single does not beat a pair", {10}, {3, 3}, false},
    {"big joker beats small joker", {17}, {16}, true},
    {"higher pair run of 8 does not beat one of 6",
     {12, 12, 11, 11, 10, 10, 9, 9},
     {5, 5, 4, 4, 3, 3},
     false},
    {"higher pair run of the same length beats", {6, 6, 5, 5, 4, 4}, {5, 5, 4, 4, 3, 3}, true},
    {"first triple decides triple with pair", {10, 10, 10, 3, 3}, {14, 14, 9, 9, 9}, true},
    {"low triple with high pair loses", {14, 14, 9, 9, 9}, {10, 10, 10, 3, 3}, false},
    {"longer series with a higher first triple beats",
     Groups({{12, 3}, {11, 3}, {10, 3}, {9, 3}, {6, 2}, {5, 2}, {4, 2}, {3, 2}}),
     Groups({{9, 3}, {8, 3}, {7, 3}, {6, 2}, {5, 2}, {4, 2}}), true},
    {"longer series with a lower first triple loses",
     Groups({{8, 3}, {7, 3}, {6, 3}, {5, 3}, {13, 2}, {12, 2}, {4, 2}, {3, 2}}),
     Groups({{9, 3}, {8, 3}, {7, 3}, {6, 2}, {5, 2}, {4, 2}}), false},
};

// Length matters for runs but not for series: a pair run of 8 cards cannot beat one of 6, while a
// series of 20 cards beats one of 15 if its first triple is higher.
TEST(CanBeatPlay, FollowsTheBeatRule) {
  for (const Case& c : kCases) {
    // Mutable copies, because GetCardType rewrites a triple with pairs in place.
    std::vector<CardValue> selection = CardsOfRanks(c.selection);
    std::vector<CardValue> table = CardsOfRanks(c.table);
    PlayBuffer buf;
    // Classifying also puts the triples first: 14, 14, 9, 9, 9 becomes 9, 9, 9, 14, 14, so the 10s
    // are compared with the 9s and not with the 14s. The buffer is then reused for the selection,
    // which is fine as just the returned types are needed.
    const PlayType tableType = GetCardType(table, buf);
    const PlayType type = GetCardType(selection, buf);
    // A row that is no valid play would make the comparison meaningless, so it ends the test at
    // once.
    ASSERT_NE(type, T::Invalid) << c.name;
    ASSERT_NE(tableType, T::Invalid) << c.name;
    EXPECT_EQ(CanBeatPlay(selection, type, table, tableType), c.beats) << c.name;
  }
}

struct DeliveredCase {
  const char* name;
  std::vector<int> selection;
  std::vector<int> table;  // as the server delivered it, never reordered
  // Stated by the row, since this play never passes through GetCardType.
  PlayType tableType;
  bool beats;
};

// Only the selection is classified, as the play action does; the play to beat is read as it came.
const DeliveredCase kDelivered[] = {
    {"triple with pair delivered triple first",
     {10, 10, 10, 3, 3},
     {9, 9, 9, 14, 14},
     T::TripleWithPair,
     true},
    {"triple with pair delivered pair first", {10, 10, 10, 3, 3}, {14, 14, 9, 9, 9}, T::TripleWithPair, true},
    {"two triples delivered pairs first",
     {10, 10, 10, 9, 9, 9, 4, 4, 3, 3},
     {11, 11, 10, 10, 9, 9, 9, 8, 8, 8},
     T::TwoTriplesWithTwoPairs,
     true},
    {"series led by three big jokers",
     Joined({RankRun(12, 10, 3), {7, 7, 6, 6, 4, 4}}),
     {17, 17, 17, 9, 9, 9, 8, 8, 8, 7, 7, 7, 5, 5, 3},
     T::TriplesWithPairs,
     false},
    // Delivered in hand order, the four 15s give the first triple.
    {"series delivered with four 15s first",
     Joined({RankRun(12, 10, 3), {7, 7, 6, 6, 4, 4}}),
     {15, 15, 15, 15, 9, 9, 9, 8, 8, 8, 7, 7, 7, 4, 3},
     T::TriplesWithPairs,
     false},
    {"series delivered with the 15s last",
     Joined({RankRun(12, 10, 3), {7, 7, 6, 6, 4, 4}}),
     {9, 9, 9, 8, 8, 8, 7, 7, 7, 15, 15, 15, 15, 4, 3},
     T::TriplesWithPairs,
     true},
};

// The first triple has to be searched for, not taken from the front. In the row with pairs first,
// the table starts with 11, 11, 10, 10, but its first triple is 9s, so a selection led by 10s
// wins. With four 15s in front, the first triple is 15s and the selection's 12s lose; with the
// same 15s near the end it is 9s and the 12s win.
TEST(CanBeatPlay, ReadsTheTablePlayAsDelivered) {
  for (const DeliveredCase& c : kDelivered) {
    std::vector<CardValue> selection = CardsOfRanks(c.selection);
    // Const, so the delivered order cannot change before the comparison.
    const std::vector<CardValue> table = CardsOfRanks(c.table);
    PlayBuffer buf;
    const PlayType type = GetCardType(selection, buf);
    ASSERT_NE(type, T::Invalid) << c.name;
    EXPECT_EQ(CanBeatPlay(selection, type, table, c.tableType), c.beats) << c.name;
  }
}

// Covers a type judged by a single card and one that needs a triple: with no cards to read, both
// must answer false.
TEST(CanBeatPlay, EmptyPlaysNeverBeat) {
  EXPECT_FALSE(CanBeatPlay({}, T::Single, {}, T::Single));
  EXPECT_FALSE(CanBeatPlay({}, T::TripleWithPair, {}, T::TripleWithPair));
}

TEST(CanBeatPlay, NothingBeatsATableCodeAboveTheBombs) {
  // Groups takes rank and copies, so this is twelve 9s and not the ranks 9 to 12.
  const std::vector<CardValue> bomb = CardsOfRanks(Groups({{9, 12}}));
  EXPECT_FALSE(CanBeatPlay(bomb, T::Bomb12, bomb, static_cast<PlayType>(99)));
}

// The id plays no part in the match: the card with id 40 is not in the hand, yet it counts both 9s
// of suit 1.
TEST(CountCardInHand, CountsCopiesBySuitAndRank) {
  // The second 9 differs from the first in its id and in the last argument, and still counts as
  // the same card.
  const std::vector<CardValue> hand = {MakeCard(1, 9, 1), MakeCard(2, 9, 1, 1), MakeCard(3, 9, 2),
                                       MakeCard(4, 5, 1)};
  struct Query {
    CardValue card;
    int want;
  };
  // The last query shares its rank with three cards in the hand but its suit with none, so the
  // count is 0.
  const Query kQueries[] = {
      {MakeCard(40, 9, 1), 2}, {MakeCard(41, 9, 2), 1}, {MakeCard(4, 5, 1), 1}, {MakeCard(42, 9, 4), 0}};
  for (const Query& q : kQueries)
    EXPECT_EQ(CountCardInHand(hand, q.card), q.want) << Rank(q.card) << "/" << Suit(q.card);
  // An empty hand is valid input and gives 0.
  EXPECT_EQ(CountCardInHand(std::vector<CardValue>{}, MakeCard(1, 9, 1)), 0);
}

}  // namespace
}  // namespace cards
