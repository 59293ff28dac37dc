/*
 * Checks ChoosePlay, which weighs the raised cards against the play on the table and gives a
 * verdict and, when they may go out, the frame's answer, type and card ids. PlayType::Invalid with
 * no former cards means that the player leads, so any valid play is accepted. Otherwise the raised
 * cards must beat the former play.
 */
#include "table/player/play_choice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace table {
namespace {

using cards::MakeCard;
using cards::PlayType;
using ::testing::ElementsAreArray;

// The id tells apart two cards of equal rank and suit.
struct Card {
  int id, rank, suit;
};

// Keeps the order of the list, which the tests on the order of ids rely on.
std::vector<cards::CardValue> Values(std::initializer_list<Card> list) {
  std::vector<cards::CardValue> values;
  for (const Card& c : list) values.push_back(MakeCard(c.id, c.rank, c.suit));
  return values;
}

TEST(ChoosePlay, JudgesTheRaisedCardsAgainstTheTable) {
  struct Case {
    const char* name;
    std::vector<cards::CardValue> raised;
    PlayType formerType;
    std::vector<cards::CardValue> former;
    PlayVerdict want;
  };
  // Ids 40 and 41 keep this pair apart from the raised cards.
  const std::vector<cards::CardValue> pairOf9 = Values({{40, 9, 1}, {41, 9, 2}});
  const Case kCases[] = {
      {"nothing raised", {}, PlayType::Invalid, {}, PlayVerdict::NothingRaised},
      {"two ranks are no play",
       Values({{1, 10, 1}, {2, 11, 1}}),
       PlayType::Invalid,
       {},
       PlayVerdict::NotAPlay},
      {"leading takes a single", Values({{1, 3, 1}}), PlayType::Invalid, {}, PlayVerdict::Play},
      {"leading takes a bomb",
       Values({{1, 3, 1}, {2, 3, 2}, {3, 3, 4}, {4, 3, 8}}),
       PlayType::Invalid,
       {},
       PlayVerdict::Play},
      {"a higher pair beats", Values({{1, 10, 1}, {2, 10, 2}}), PlayType::Pair, pairOf9, PlayVerdict::Play},
      {"an equal pair does not", Values({{1, 9, 4}, {2, 9, 8}}), PlayType::Pair, pairOf9,
       PlayVerdict::TooWeak},
      {"a single against a pair does not", Values({{1, 14, 1}}), PlayType::Pair, pairOf9,
       PlayVerdict::TooWeak},
      {"a bomb beats a pair", Values({{1, 3, 1}, {2, 3, 2}, {3, 3, 4}, {4, 3, 8}}), PlayType::Pair, pairOf9,
       PlayVerdict::Play},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    // Only the verdict is compared here; the contents of the play are left to the tests below.
    EXPECT_EQ(ChoosePlay(k.raised, k.formerType, k.former).verdict, k.want);
  }
}

TEST(ChoosePlay, SendsTheTripleBeforeThePairWhateverTheHandOrder) {
  // Hand order 13, 13, 5, 5, 5: the play goes out as the three 5s, then the two 13s.
  const auto raised = Values({{21, 13, 1}, {22, 13, 2}, {31, 5, 1}, {32, 5, 2}, {33, 5, 4}});
  const PlayChoice choice = ChoosePlay(raised, PlayType::Invalid, {});
  ASSERT_EQ(choice.verdict, PlayVerdict::Play);
  EXPECT_EQ(choice.play.answer, protocol::kPlayAnswer);
  EXPECT_EQ(choice.play.playType, cards::Code(PlayType::TripleWithPair));
  // The order turns round within each group too: raised 31, 32, 33 go out as 33, 32, 31.
  EXPECT_THAT(choice.play.cardIds, ElementsAreArray({33, 32, 31, 22, 21}));
}

// Looking up ids by rank and suit alone would find the same card for both and send one id twice.
TEST(ChoosePlay, TwoEqualCardsEachGiveTheirOwnId) {
  const auto raised = Values({{7, 12, 2}, {9, 12, 2}});
  const PlayChoice choice = ChoosePlay(raised, PlayType::Invalid, {});
  ASSERT_EQ(choice.verdict, PlayVerdict::Play);
  EXPECT_THAT(choice.play.cardIds, ElementsAreArray({7, 9}));
}

}  // namespace
}  // namespace table
