/*
 * Runs GetCalledCard over a table of hands and compares the card and the number of copies it
 * gives. A refused hand gives an empty CalledCard; jokers and the 8s of suit 8, special or not,
 * are refused even when held twice.
 */
#include "table/player/called_card.h"

#include <gtest/gtest.h>

#include <vector>

namespace table {
namespace {

using cards::MakeCard;

const cards::CardValue kKingOfSuit2 = MakeCard(5, 13, 2);
// The fourth argument sets this card apart from the plain 8 of suit 8 further down.
const cards::CardValue kSpecial8 = MakeCard(9, 8, 8, 1);

// Copies are matched by rank and suit, not by id: raised id 5 among ids 6, 5 and 7 counts 3, and
// the value given is the raised card's own.
TEST(GetCalledCard, TakesOnlyOneRaisedCardHeldMoreThanOnce) {
  struct Case {
    const char* name;
    std::vector<HandCard> hand;
    CalledCard want;
  };
  const Case kCases[] = {
      {"none raised", {{kKingOfSuit2, false}, {MakeCard(6, 13, 2), false}}, {}},
      {"two raised", {{kKingOfSuit2, true}, {MakeCard(6, 13, 2), true}}, {}},
      {"held once", {{kKingOfSuit2, true}, {MakeCard(6, 13, 4), false}}, {}},
      {"a joker held twice", {{MakeCard(1, 17, 1), true}, {MakeCard(2, 17, 1), false}}, {}},
      {"the special 8 held twice", {{kSpecial8, true}, {MakeCard(10, 8, 8, 1), false}}, {}},
      {"held twice", {{kKingOfSuit2, true}, {MakeCard(6, 13, 2), false}}, {kKingOfSuit2, 2}},
      {"held three times",
       {{MakeCard(6, 13, 2), false},
        {kKingOfSuit2, true},
        {MakeCard(7, 13, 2), false},
        {MakeCard(8, 12, 2), false}},
       {kKingOfSuit2, 3}},
      {"any 8 of suit 8", {{MakeCard(11, 8, 8), true}, {MakeCard(12, 8, 8), false}}, {}},
      {"an 8 of another suit",
       {{MakeCard(11, 8, 4), true}, {MakeCard(12, 8, 4), false}},
       {MakeCard(11, 8, 4), 2}},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    const CalledCard got = GetCalledCard(k.hand);
    EXPECT_EQ(got.value, k.want.value);
    EXPECT_EQ(got.copies, k.want.copies);
  }
}

}  // namespace
}  // namespace table
