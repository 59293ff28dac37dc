/*
 * Checks the rules that turn one seat's outcome and amounts into a hero row, a running total, a
 * changed player record and a money label. They work on plain values without a scene, so each case
 * gives its inputs and expected results in one line.
 */
#include "table/settlement/settlement_results.h"

#include <gtest/gtest.h>

#include <limits>

#include "protocol/settlement_messages.h"
#include "support/qt_printers.h"

namespace table {
namespace {

using protocol::kSeatLost;
using protocol::kSeatWon;

TEST(SettlementResults, LevelTitles) {
  struct Case {
    int level;
    const char* title;
  };
  for (const Case& c :
       {Case{1, "第一级"}, Case{10, "第十级"}, Case{11, "第十一级"}, Case{19, "第十九级"},
        Case{20, "第二十级"}, Case{21, "第二十一级"}, Case{30, "第三十级"}, Case{40, "第四十级"}}) {
    EXPECT_EQ(LevelTitle(c.level), QString::fromUtf8(c.title)) << c.level;
  }
  // Titles exist for 1 to 40 only; outside that range the result tests false.
  for (const int level : {0, 41, 255, -1}) EXPECT_FALSE(LevelTitle(level)) << level;
}

TEST(SettlementResults, HeroRowsRunningTotalsAndMoney) {
  struct Case {
    const char* name;
    std::uint8_t outcome;
    std::uint64_t finalAmount;
    double withProps;
    std::int64_t goldBefore;
    const char* row;
    double totalChange;
    std::int64_t goldAfter;
    int wins, losses;
  };
  // A winner's row shows the amount with props, any other row the negated final amount, while
  // total and gold move by the amount with props: the second case shows -300 but goes from 1000 to
  // 680. Gold stops at 0, and without an outcome neither gold nor counters move.
  const Case kCases[] = {
      {"a winner with a props amount", kSeatWon, 300, 320, 1000, "320", 320, 1320, 1, 0},
      {"a loser with a props amount", kSeatLost, 300, 320, 1000, "-300", -320, 680, 0, 1},
      {"a loser poorer than the loss", kSeatLost, 300, 300, 100, "-300", -300, 0, 0, 1},
      {"a loss of 0", kSeatLost, 0, 0, 100, "0", 0, 100, 0, 1},
      {"no outcome", 0, 50, 50, 100, "-50", -50, 100, 0, 0},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(HeroGradeText(c.outcome, c.finalAmount, c.withProps), QString::fromUtf8(c.row)) << c.name;
    EXPECT_EQ(RunningTotalChange(c.outcome, c.withProps), c.totalChange) << c.name;
    protocol::UserRecord player{.gold = c.goldBefore};
    ApplyPlayerResult(player, c.outcome, c.withProps);
    EXPECT_EQ(player.gold, c.goldAfter) << c.name;
    EXPECT_EQ(player.wins, c.wins) << c.name;
    EXPECT_EQ(player.losses, c.losses) << c.name;
  }
}

TEST(SettlementResults, CountersAndMoneyStopAtTheirLimits) {
  protocol::UserRecord player{.gold = std::numeric_limits<std::int64_t>::max() - 5,
                              .wins = std::numeric_limits<std::int32_t>::max()};
  // 1e19 exceeds the largest int64, about 9.22e18, and converting such a double directly is
  // undefined, so the limit has to be applied before the conversion.
  ApplyPlayerResult(player, kSeatWon, 1e19);
  EXPECT_EQ(player.wins, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(player.gold, std::numeric_limits<std::int64_t>::max());
}

TEST(SettlementResults, MoneyLabel) {
  EXPECT_EQ(CashText(5300, 1), "5300金币");
  EXPECT_EQ(CashText(0, 2), "0金条");
  EXPECT_EQ(CashText(7, 0), "7金条");
}

}  // namespace
}  // namespace table
