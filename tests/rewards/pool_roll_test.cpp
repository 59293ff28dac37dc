/*
 * Drives the prize pool's rolling digits without a window or a real clock. ReceivePrizePool either
 * shows an amount at once or switches the roll on, and AnimatePrizePool then moves it forward by
 * the time the caller passes in. The state between calls lives in PoolRoll and the visible result
 * in PoolLabels, so one pair must go through a whole sequence.
 */
#include "rewards/pool_roll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace rewards {
namespace {

// The labels as one text, a dot for a hidden one.
std::string Shown(const PoolLabels& labels) {
  std::string text;
  for (const PoolLabel& label : labels) text += label.visible ? label.caption : ".";
  return text;
}

TEST(PoolRoll, APoolOverNothingOrTheSameShowsAtOnce) {
  PoolRoll roll;
  PoolLabels labels;
  ReceivePrizePool(roll, labels, 5230);
  EXPECT_FALSE(roll.prizePoolAnimOn);
  EXPECT_EQ(Shown(labels), "........5230");
  ReceivePrizePool(roll, labels, 5230);
  EXPECT_FALSE(roll.prizePoolAnimOn);
  EXPECT_EQ(Shown(labels), "........5230");
  ReceivePrizePool(roll, labels, 1e20);
  EXPECT_TRUE(roll.prizePoolAnimOn) << "a changed pool rolls";
}

TEST(PoolRoll, RollsTheLastDigitFirstOnAFakeClock) {
  PoolRoll roll;
  PoolLabels labels;
  // The first amount shows at once, so it takes this earlier one to make 5230 roll.
  ReceivePrizePool(roll, labels, 1);
  ReceivePrizePool(roll, labels, 5230);
  ASSERT_TRUE(roll.prizePoolAnimOn);

  // Ticks of 50 ms; the first step is due at once, even at a clock of 0.
  std::vector<std::string> seen;
  std::uint32_t now = 0;
  // The limit of 60000 ends the loop even if the roll never stops; the check after it then fails
  // instead of hanging.
  for (; roll.prizePoolAnimOn && now < 60000; now += 50) {
    AnimatePrizePool(roll, labels, now);
    const std::string shown = Shown(labels);
    // Keeps changes only, since many 50 ms ticks fall between two steps.
    if (seen.empty() || seen.back() != shown) seen.push_back(shown);
  }
  EXPECT_FALSE(roll.prizePoolAnimOn);
  EXPECT_EQ(seen.front(), "........0000");
  EXPECT_EQ(seen.back(), "........5230");
  EXPECT_NE(std::find(seen.begin(), seen.end(), "........9999"), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), "..........00"), seen.end())
      << "while the last digit rolls, the labels left of the two rightmost flash between steps";
  EXPECT_NE(std::find(seen.begin(), seen.end(), "........5550"), seen.end()) << "the last digit stays fixed";
  EXPECT_NE(std::find(seen.begin(), seen.end(), "........9930"), seen.end());
  // Four digits of five slow and five fast steps and one fixing call each: 2.1 s and more per digit.
  EXPECT_GT(now, 4 * (5 * 200 + 5 * 100));
}

TEST(PoolRoll, StepsWaitStrictlyMoreThanTheirTime) {
  // Starts in the middle of a roll, with no amount received first.
  PoolRoll roll{.prizePool = 7, .prizePoolAnimOn = true};
  PoolLabels labels;
  AnimatePrizePool(roll, labels, 1000);
  EXPECT_EQ(roll.prizePoolStep, 1);
  AnimatePrizePool(roll, labels, 1200);
  EXPECT_EQ(roll.prizePoolStep, 1) << "200 ms is not more than 200";
  AnimatePrizePool(roll, labels, 1201);
  EXPECT_EQ(roll.prizePoolStep, 2);
  roll.prizePoolStep = 5;
  // The step before ran at 1201, so 1302 is 101 ms later: enough for the short wait, too little
  // for the long one.
  AnimatePrizePool(roll, labels, 1302);
  EXPECT_EQ(roll.prizePoolStep, 6) << "the last five steps wait more than 100 ms";
}

TEST(PoolRoll, APoolTooLongForTheLabelsShowsTheirLargestValue) {
  PoolRoll roll;
  PoolLabels labels;
  // 1e15 has sixteen digits and there are twelve labels, hence twelve nines.
  ReceivePrizePool(roll, labels, 1e15);
  EXPECT_EQ(Shown(labels), "999999999999");
}

}  // namespace
}  // namespace rewards
