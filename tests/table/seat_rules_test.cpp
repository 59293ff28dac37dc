/*
 * Tests the small rules behind the table's display that need no window: where a seat appears, how
 * a hand is sorted, which card codes are accepted, what a seat's labels and voices are, and which
 * card is called for the partner. The rules are plain functions on values or on seat and user
 * records, so most tests are tables of inputs and expected results. The partner test goes one step
 * further and reads the built command back through the protocol reader.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "cards/card_value.h"
#include "protocol/hand_messages.h"
#include "table/display/card_faces.h"
#include "table/display/hand_order.h"
#include "table/display/partner_card.h"
#include "table/display/seat_labels.h"
#include "table/display/seat_position.h"
#include "table/table_state.h"
#include "table/handlers/wealth_display.h"

namespace {

using cards::MakeCard;

TEST(SeatPositionTest, CountsFromTheOwnSeatAndIgnoresTheHighBits) {
  struct Case {
    std::uint8_t seatBit, ownSeatBit;
    int want;
  };
  // The position is the number of steps from the own seat's bit, wrapping from 16 to 1: from 4 to
  // 1 goes over 8 and 16, which makes 3. The top three bits are dropped. 0 and 0xFF name no single
  // seat and give 0.
  const Case kCases[] = {{16, 4, 2},        {4, 4, 0}, {1, 4, 3},    {2, 1, 1},
                         {16 | 0xE0, 4, 2}, {0, 1, 0}, {0xFF, 16, 0}};
  for (const Case& k : kCases) {
    EXPECT_EQ(table::SeatPosition(k.seatBit, k.ownSeatBit), k.want)
        << int(k.seatBit) << " " << int(k.ownSeatBit);
  }
}

TEST(HandOrderTest, RankDescendingThenSuitDescendingAndImagesStay) {
  std::vector<table::CardEntry> hand = {{MakeCard(1, 3, 1), 0},  {MakeCard(2, 17, 1), 1},
                                        {MakeCard(3, 15, 2), 2}, {MakeCard(4, 16, 1), 3},
                                        {MakeCard(5, 15, 8), 4}, {MakeCard(6, 15, 1), 5}};
  table::SortHandOrder(hand);
  const std::vector<std::pair<int, int>> want = {{17, 1}, {16, 1}, {15, 8}, {15, 2}, {15, 1}, {3, 1}};
  for (std::size_t i = 0; i < hand.size(); ++i) {
    EXPECT_EQ(cards::Rank(hand[i].value), want[i].first) << i;
    EXPECT_EQ(cards::Suit(hand[i].value), want[i].second) << i;
    // ind belongs to the place in the hand, not to the card: the rank 17 card started with ind 1
    // and has 0 after the sort.
    EXPECT_EQ(hand[i].ind, static_cast<int>(i));
  }
}

TEST(CardFacesTest, PictureCodesAndTheCodesThatStepBackToTheHall) {
  EXPECT_EQ(table::PictureCode(MakeCard(9, 10, 4)), 42);
  EXPECT_EQ(table::PictureCode(MakeCard(9, 17, 1)), 17);
  struct Case {
    int code;
    bool refused;
  };
  // The refused codes don't form one range: 16, 18 and 80 pass, while 32, 34, 48 and 64 are
  // refused. Both sides of several limits are listed, such as 2 and 3 or 127 and 128.
  const Case kCases[] = {{0, true},   {2, true},   {3, false},   {16, false}, {18, false}, {32, true},
                         {34, true},  {35, false}, {48, true},   {63, false}, {64, true},  {66, true},
                         {67, false}, {80, false}, {127, false}, {128, true}, {303, true}};
  for (const Case& k : kCases) EXPECT_EQ(table::IsRefusedCode(k.code), k.refused) << k.code;
}

TEST(SeatLabelsTest, AvatarIndexFromTheCode) {
  struct Case {
    const char* code;
    int goldTier;
    int want;
  };
  // m1 to m10 give 0 to 9 and w1 to w10 give 10 to 19. Numbers outside that fall back to the start
  // of their group, so m12 is 0 and w99 is 10. "abcd" with tier 2 gives 2 and "w" with tier 1
  // gives 11, so the gold tier counts where the code has no number.
  const Case kCases[] = {{"m1", 0, 0},  {"m3", 0, 2},  {"w10", 0, 19}, {"m12", 0, 0}, {"w1", 0, 10},
                         {"m10", 0, 9}, {"mx", 0, 0},  {"m0", 0, 0},   {"w0", 0, 10}, {"abcd", 2, 2},
                         {"w", 1, 11},  {"m1x", 0, 0}, {"w99", 0, 10}};
  for (const Case& k : kCases) {
    const int a = table::AvatarIndex(k.code, k.goldTier);
    EXPECT_EQ(a, k.want) << k.code;
    EXPECT_TRUE(a >= 0 && a < table::kAvatarCount) << k.code;
  }
}

TEST(SeatLabelsTest, GoldTiersColoursAndTheWealthNumber) {
  // A tier starts at its limit: 20000 is already tier 1 and 60000 tier 2.
  EXPECT_EQ(table::GoldTier(19999), 0);
  EXPECT_EQ(table::GoldTier(20000), 1);
  EXPECT_EQ(table::GoldTier(59999), 1);
  EXPECT_EQ(table::GoldTier(60000), 2);

  forms::Color color = 7;
  EXPECT_TRUE(table::NicknameColor(2, color));
  EXPECT_EQ(color, forms::RGB(2, 101, 237));
  // 7 is a marker value: an index outside the colours must return false and leave the caller's
  // colour as it was.
  color = 7;
  EXPECT_FALSE(table::NicknameColor(7, color));
  EXPECT_FALSE(table::NicknameColor(-1, color));
  EXPECT_EQ(color, 7u);

  struct Case {
    std::array<std::int32_t, 5> wealth;
    std::int32_t want;
  };
  // Zero and negative amounts are passed over, so {-5, 0, 40, -100, 0} gives 40. With no positive
  // amount the result is 0.
  const Case kCases[] = {{{0, 0, 0, 0, 0}, 0},
                         {{0, 500, 300, 0, 0}, 300},
                         {{200, 0, 500, 0, 100}, 100},
                         {{-5, 0, 40, -100, 0}, 40},
                         {{200, 0, 0, 0, 0}, 200}};
  for (const Case& k : kCases) EXPECT_EQ(table::MinPositiveWealth(k.wealth), k.want);
}

TEST(SeatLabelsTest, VoicesAreDistinctPerSexAndOtherSexesKeepTheirs) {
  std::array<protocol::UserRecord, 5> detail{};
  const int sexes[] = {0, 1, 0, 0, 2};
  for (int i = 0; i < 5; ++i) {
    detail[i].sex = sexes[i];
    detail[i].voiceSet = "own";
    detail[i].voiceVariant = "x";
  }
  // The voices are drawn at random, so many seeds are tried: three different variants from a
  // single seed could be luck.
  for (unsigned seed = 1; seed < 40; ++seed) {
    std::array<protocol::UserRecord, 5> seats = detail;
    std::minstd_rand random(seed);
    table::AssignSeatVoices(seats, random);
    std::set<std::string> women;
    for (const int i : {0, 2, 3}) {
      EXPECT_EQ(seats[i].voiceSet, "27");
      EXPECT_EQ(seats[i].voiceNo, 2);
      women.insert(seats[i].voiceVariant);
    }
    EXPECT_EQ(women.size(), 3u);
    EXPECT_EQ(seats[1].voiceNo, 3);
    EXPECT_EQ(seats[4].voiceSet, "own");
    EXPECT_EQ(seats[4].voiceVariant, "x");
  }
}

table::TableState HandOf(std::initializer_list<cards::CardValue> values) {
  table::TableState t;
  t.Seats[0].SeatBit = 4;
  for (const cards::CardValue v : values) {
    // The old count is both the card's slot and its ind, so the hand is filled from slot 0 without
    // gaps.
    const int k = t.Seats[0].count++;
    t.Seats[0].Cards[k] = {v, k};
  }
  return t;
}

TEST(PartnerCardTest, CallsTheHighestIdenticalPairBelowTheJokersAndNotRankEight) {
  struct Case {
    const char* name;
    table::TableState hand;
    cards::CardValue want;
    int copies;
  };
  // In the first hand the pair of rank 17 is passed over and the three cards of rank 12 are called
  // with 3 copies. Two cards match only if rank and suit are both equal, so the two nines of
  // different suits are no pair.
  const Case kCases[] = {
      {"big jokers skipped",
       HandOf({MakeCard(1, 17, 1), MakeCard(2, 17, 1), MakeCard(3, 12, 2), MakeCard(4, 12, 2),
               MakeCard(5, 12, 2)}),
       MakeCard(3, 12, 2), 3},
      {"only eights", HandOf({MakeCard(1, 8, 4), MakeCard(2, 8, 4), MakeCard(3, 5, 1)}), 0, 0},
      {"same rank other suit", HandOf({MakeCard(1, 9, 4), MakeCard(2, 9, 2), MakeCard(3, 5, 1)}), 0, 0},
      {"empty hand", HandOf({}), 0, 0},
  };
  for (const Case& k : kCases) {
    const protocol::CalledCardAnswer answer =
        protocol::ReadCalledCardAnswer(table::BuildPartnerCardCommand(k.hand.Seats[0]));
    // A hand without a suitable pair still makes a command, with card 0, 0 copies and the own seat
    // bit.
    EXPECT_EQ(answer.calledCard, static_cast<std::uint32_t>(k.want)) << k.name;
    EXPECT_EQ(answer.copies, k.copies) << k.name;
    EXPECT_EQ(answer.seatBit, 4) << k.name;
    EXPECT_FALSE(answer.fromButton) << k.name;
  }
}

}  // namespace
