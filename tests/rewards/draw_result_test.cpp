/*
 * Checks the timing of the draw display and the text of the amounts it shows. StepDrawResult is
 * called with the current tick and keeps its phase and the start of that phase in the clock
 * object, returning an action when a phase changes. The amount helpers keep numbers within a fixed
 * count of digits.
 */
#include "rewards/draw_result.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "rewards/digit_text.h"

namespace rewards {
namespace {

// A wait must be exceeded, not just reached: at 11000 exactly 1000 ms have passed and nothing
// happens, so SpinFaster comes at 11050. Each phase is timed from the tick that began it, so
// delays add up.
TEST(DrawResult, PhasesFollowTheirStrictWaits) {
  // The main loop's 50 ms ticks from a start at 10000 ms.
  DrawResultClock clock;
  std::vector<std::pair<std::uint32_t, DrawAction>> actions;
  for (std::uint32_t now = 10000; now <= 20000; now += 50) {
    const DrawAction action = StepDrawResult(clock, now);
    if (action != DrawAction::None) actions.emplace_back(now, action);
    if (action == DrawAction::Close) break;
  }
  const std::vector<std::pair<std::uint32_t, DrawAction>> expected = {
      {10000, DrawAction::StartSpinning}, {11050, DrawAction::SpinFaster}, {13100, DrawAction::Hold},
      {13150, DrawAction::FixDigits},     {18200, DrawAction::Close}};
  EXPECT_EQ(actions, expected);
  EXPECT_EQ(clock.myPrizePhase, 0) << "a closed display starts afresh";
}

TEST(DrawResult, TheClockWrapsWithoutStalling) {
  // Starts 501 ms before the tick counter returns to 0, so tick 400 is 901 ms later and tick 600
  // is 1101 ms later.
  DrawResultClock clock{.myPrizePhase = 1, .myPrizeTick = std::numeric_limits<std::uint32_t>::max() - 500};
  EXPECT_EQ(StepDrawResult(clock, 400), DrawAction::None);
  EXPECT_EQ(StepDrawResult(clock, 600), DrawAction::SpinFaster);
}

// Fractions are cut off, not rounded, and negative amounts and NaN show as 0. An amount with too
// many digits becomes nines across the whole width, so 100000000000 in 11 places shows
// 99999999999.
TEST(DigitText, AmountsFitTheirDisplay) {
  struct Case {
    double amount;
    std::size_t width;
    const char* text;
  };
  const Case kCases[] = {
      {12000, 11, "12000"},       {5230, 12, "5230"},         {12.75, 11, "12"},
      {0, 11, "0"},               {-40, 11, "0"},             {99999999999, 11, "99999999999"},
      {100000000000, 11, "99999999999"}, {1e300, 12, "999999999999"},
      {std::numeric_limits<double>::infinity(), 11, "99999999999"},
      {std::numeric_limits<double>::quiet_NaN(), 11, "0"},
  };
  for (const Case& k : kCases) EXPECT_EQ(DigitText(k.amount, k.width), k.text) << k.amount;
  EXPECT_EQ(DrawAmountShown(999), 0);
  EXPECT_EQ(DrawAmountShown(1000), 1000);
}

}  // namespace
}  // namespace rewards
