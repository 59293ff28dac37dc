/*
 * Checks the text of the score sheet that BuildScoreSheet makes from five settlement parts, with
 * no window involved. Lists 0 to 4 hold a position's detailed sheet and lists 5 to 9 its final
 * line alone. Each bonus is paid by the other four positions, so one seat's bonus changes every
 * seat's lines; the base score is what remains of a seat's subtotal once the bomb score is taken
 * away. Small helpers build a neutral table, and each test changes just the fields it is about.
 */
#include "table/settlement/score_sheet.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace table {
namespace {

using protocol::kSeatLost;
using protocol::kSeatWon;

// A part of a seat that lost nothing and earned no bonus.
protocol::SettlementPart Quiet(std::uint32_t roomBase = 100, std::uint8_t fanCount = 2) {
  // The subtotal sign stays 0, so the subtotal counts as 0 whatever amount it holds. Total and
  // final amount are 0 as well.
  return {.roomBase = roomBase, .outcome = kSeatLost, .fanCount = fanCount};
}

// Five parts for positions 0..4 in that order.
ScoreSheetInput Table(std::array<protocol::SettlementPart, kSeatCount> parts) {
  ScoreSheetInput in;
  // The order of the parts is the order of arrival, which decides the order of the bonus lines and
  // which part supplies the room base and fan count.
  for (int p = 0; p < kSeatCount; ++p) in.parts.push_back({p, parts[p]});
  return in;
}

// Bonus counts: count c of kind k.
std::array<std::uint8_t, 6> Bonus(std::initializer_list<std::pair<int, int>> kinds) {
  std::array<std::uint8_t, 6> counts{};
  // Two kinds share a byte, the even one in the low half and the odd one in the high half. Kind 5
  // with count 3 becomes 0x30 in byte 2. A count must fit in four bits, so 15 is the most.
  for (const auto& [kind, count] : kinds) counts[kind / 2] |= kind % 2 ? count << 4 : count;
  return counts;
}

TEST(ScoreSheet, TheDocumentedWinnersSheet) {
  protocol::SettlementPart winner = Quiet();
  // One bonus of kind 0 costs each other position half the room base, 50. The winner gets 4 * 50 =
  // 200, and the base score is 300 - 200 = 100.
  winner.bonusCounts = Bonus({{0, 1}});
  winner.subtotalSign = kSeatWon;
  winner.subtotal = 300;
  winner.outcome = kSeatWon;
  winner.total = 300;
  winner.finalAmount = 300;
  ScoreSheetInput in = Table({winner, Quiet(), Quiet(), Quiet(), Quiet()});
  in.openingGold[0] = 5000;
  in.settleText = QStringLiteral("恭喜过关");

  const ScoreSheet sheet = BuildScoreSheet(in);
  EXPECT_EQ(sheet.lists[0],
            QStringList({"房间底金：100金币", "初始金币：5000", "番数：2", "三小王1个200", "-----------",
                         "     ", "炸弹得分:200", "     ", "基本得分:100", "", "总分：300金币", "-----------",
                         "", "恭喜过关", "", "总分：300金币"}));
  EXPECT_EQ(sheet.lists[5], QStringList({"最终分：300金币"}));
  EXPECT_EQ(sheet.colors[0], kBlack);
  EXPECT_EQ(sheet.finalAmounts[0], 300);

  // A payer of the same combination, who lost 0.
  EXPECT_EQ(sheet.lists[3], QStringList({"房间底金：100金币", "初始金币：0", "番数：2", "三小王1个-50",
                                         "-----------", "     ", "炸弹得分:-50", "     ", "基本得分:50", "",
                                         "总分： 0金币", "-----------", "", "", "", "总分： 0金币"}));
  EXPECT_EQ(sheet.lists[8], QStringList({"总分： 0金币"}));
}

TEST(ScoreSheet, BonusLinesAndScores) {
  struct Case {
    const char* name;
    std::uint32_t roomBase;
    std::array<std::uint8_t, 6> bonus0;  // of position 0
    std::array<std::uint8_t, 6> bonus2;  // of position 2
    QStringList bonusLines1;             // the bonus lines in position 1's list
    double bombScore0;
  };
  // In the last case position 0 collects 100 + 300 + 300 from each of four seats, 2800 in all, and
  // pays 100 for position 2's bonus, which leaves 2700. In the half-factor case 25 / 2 = 12.5 from
  // four seats gives 50.
  const Case kCases[] = {
      {"no bonus at the table", 100, {}, {}, {}, 0},
      {"the six-card bomb earns and costs nothing", 100, Bonus({{1, 9}}), {}, {}, 0},
      {"an odd base with a half factor", 25, Bonus({{0, 1}}), {}, {"三小王1个-12.5"}, 50},
      {"arrival order first, then kind",
       100,
       Bonus({{11, 1}, {2, 2}, {5, 3}}),
       Bonus({{4, 1}}),
       {"三大王2个-100", "八张炸弹3个-300", "十二张炸弹1个-300", "四个王1个-100"},
       4 * (100 + 300 + 300) - 100},
  };
  for (const Case& c : kCases) {
    protocol::SettlementPart p0 = Quiet(c.roomBase), p2 = Quiet(c.roomBase);
    p0.bonusCounts = c.bonus0;
    p2.bonusCounts = c.bonus2;
    // A lost subtotal counts as negative, so the base score is -40 minus the bomb score: -40 -
    // 2700 = -2740 in the last case.
    p0.subtotalSign = kSeatLost;
    p0.subtotal = 40;
    const ScoreSheet sheet =
        BuildScoreSheet(Table({p0, Quiet(c.roomBase), p2, Quiet(c.roomBase), Quiet(c.roomBase)}));
    const QStringList& list1 = sheet.lists[1];
    // The first three lines are room base, opening gold and fan count; the bonus lines follow at
    // index 3 and the rule closes them.
    EXPECT_EQ(list1.mid(3, c.bonusLines1.size()), c.bonusLines1) << c.name;
    EXPECT_EQ(list1[3 + c.bonusLines1.size()], "-----------") << c.name;
    const QStringList& list0 = sheet.lists[0];
    EXPECT_TRUE(list0.contains(QStringLiteral("炸弹得分:") + MoneyText(c.bombScore0))) << c.name;
    EXPECT_TRUE(list0.contains(QStringLiteral("基本得分:") + MoneyText(-40 - c.bombScore0))) << c.name;
  }
}

TEST(ScoreSheet, RoomBaseAndFanCountComeFromTheLastPart) {
  const ScoreSheet sheet =
      BuildScoreSheet(Table({Quiet(7, 9), Quiet(7, 9), Quiet(7, 9), Quiet(7, 9), Quiet(500, 3)}));
  for (int p = 0; p < kSeatCount; ++p) {
    EXPECT_EQ(sheet.lists[p][0], "房间底金：500金币");
    EXPECT_EQ(sheet.lists[p][2], "番数：3");
  }
}

TEST(ScoreSheet, TotalsAndTheOutcomeBlock) {
  struct Case {
    const char* name;
    std::uint8_t outcome;
    std::uint64_t total;
    std::uint64_t finalAmount;
    QStringList tail;   // the list's lines after the base score
    QStringList final;  // list p + 5
  };
  // Total and final amount differ, 120 against 240, so that a line using the wrong one would show.
  // Without an outcome the total line and its rule are left out, but the final amount is still
  // written as a loss. A loss of 0 carries no minus sign.
  const Case kCases[] = {
      {"a loss",
       kSeatLost,
       120,
       240,
       {"", "总分：- 120金币", "-----------", "", "", "", "总分：- 240金币"},
       {"总分：- 240金币"}},
      {"a loss of 0",
       kSeatLost,
       0,
       0,
       {"", "总分： 0金币", "-----------", "", "", "", "总分： 0金币"},
       {"总分： 0金币"}},
      {"no outcome", 0, 120, 30, {"", "", "", "", "总分：- 30金币"}, {"总分：- 30金币"}},
      {"a win",
       kSeatWon,
       120,
       240,
       {"", "总分：120金币", "-----------", "", "t", "", "总分：240金币"},
       {"最终分：240金币"}},
  };
  for (const Case& c : kCases) {
    protocol::SettlementPart part = Quiet();
    part.outcome = c.outcome;
    part.total = c.total;
    part.finalAmount = c.finalAmount;
    ScoreSheetInput in = Table({Quiet(), Quiet(), part, Quiet(), Quiet()});
    in.settleText = QStringLiteral("t");
    const ScoreSheet sheet = BuildScoreSheet(in);
    const QStringList& list = sheet.lists[2];
    // With no bonus and no subtotal the base score is 0, so that line is a fixed point from which
    // the rest of the list is compared.
    EXPECT_EQ(list.mid(list.indexOf(QStringLiteral("基本得分:0")) + 1), c.tail) << c.name;
    EXPECT_EQ(sheet.lists[7], c.final) << c.name;
    // The amount is kept without its sign: a loss of 240 is 240 here, not -240.
    EXPECT_EQ(sheet.finalAmounts[2], c.finalAmount) << c.name;
  }
}

TEST(ScoreSheet, WealthMultipleLines) {
  struct Case {
    std::uint8_t sign;
    const char* line;
  };
  // With sign 0 the line shows 0 although the subtotal field holds 80.
  for (const Case& c :
       {Case{kSeatWon, "小计：+80金币"}, Case{kSeatLost, "小计：-80金币"}, Case{0, "小计：0"}}) {
    protocol::SettlementPart part = Quiet();
    part.subtotalSign = c.sign;
    part.subtotal = 80;
    part.bonusCounts = Bonus({{4, 1}});
    ScoreSheetInput in = Table({part, Quiet(), Quiet(), Quiet(), Quiet()});
    in.isWealthMutiple = true;
    in.strWealthMutiple = QStringLiteral("3");
    const ScoreSheet sheet = BuildScoreSheet(in);
    const QStringList& list = sheet.lists[0];
    const int at = list.indexOf(QString::fromUtf8(c.line));
    ASSERT_GT(at, 0) << c.line;
    // The subtotal line stands between an empty line and the line with the multiple.
    EXPECT_EQ(list[at - 1], "");
    EXPECT_EQ(list[at + 1], "财富加倍 ×3");
  }
  // Sign 0: the base score is minus the bomb score.
  protocol::SettlementPart part = Quiet();
  part.bonusCounts = Bonus({{4, 1}});
  // One bonus of kind 4 at base 100 brings 4 * 100 = 400, and 0 - 400 = -400.
  EXPECT_TRUE(
      BuildScoreSheet(Table({part, Quiet(), Quiet(), Quiet(), Quiet()})).lists[0].contains("基本得分:-400"));
}

TEST(ScoreSheet, PluginLinesColourTheListAndAddTheirAmount) {
  struct Case {
    const char* name;
    std::uint8_t outcome;
    QString line;
    QStringList added;
    std::uint32_t color;
  };
  // A line is split at "|", and the last eight digits of a piece are its colour as a decimal
  // number: 00000255 is 255. 99999999 is above 16777215, so its digits are dropped from the text
  // but the colour stays black.
  const Case kCases[] = {
      {"two pieces: the last colour holds",
       kSeatWon,
       "道具加分00000255|宝箱00000000",
       {"道具加分", "宝箱"},
       0},
      {"one red piece", kSeatLost, "道具加分00000255", {"道具加分"}, 255},
      {"a colour past 0xFFFFFF leaves the colour", kSeatWon, "x99999999", {"x"}, kBlack},
      {"a piece without a colour shows whole; an empty piece shows nothing",
       kSeatWon,
       "abc||",
       {"abc"},
       kBlack},
  };
  for (const Case& c : kCases) {
    protocol::SettlementPart part = Quiet();
    part.outcome = c.outcome;
    part.finalAmount = 300;
    ScoreSheetInput in = Table({Quiet(), part, Quiet(), Quiet(), Quiet()});
    in.propLines[1] = c.line;
    in.propAmounts[1] = 20;
    const ScoreSheet sheet = BuildScoreSheet(in);
    // The pieces are added at the end of the list with an empty line before and after them.
    QStringList expected = QStringList{""} + c.added + QStringList{""};
    EXPECT_EQ(sheet.lists[1].mid(sheet.lists[1].size() - expected.size()), expected) << c.name;
    EXPECT_EQ(sheet.colors[1], c.color) << c.name;
    // The amount is added for the losing case as well: 300 + 20 = 320.
    EXPECT_EQ(sheet.finalAmounts[1], 320) << c.name;
    EXPECT_TRUE(sheet.propsUsed[1]) << c.name;
    EXPECT_FALSE(sheet.propsUsed[0]) << c.name;
  }
  // A winner's final line includes the props amount; a loser's loss line does not.
  protocol::SettlementPart winner = Quiet();
  winner.outcome = kSeatWon;
  winner.finalAmount = 300;
  ScoreSheetInput in = Table({winner, Quiet(), Quiet(), Quiet(), Quiet()});
  in.propLines[0] = QStringLiteral("a00000255");
  in.propAmounts[0] = 20;
  EXPECT_EQ(BuildScoreSheet(in).lists[5], QStringList({"最终分：320金币"}));
}

TEST(ScoreSheet, MoneyInTheGeneralNumberFormat) {
  struct Case {
    double value;
    const char* text;
  };
  // At most 15 significant digits are shown. 999999999999999 has just 15 and is written out, while
  // 1e15 needs 16 and changes to the exponent form. Negative zero loses its sign.
  for (const Case& c : {Case{200, "200"}, Case{-50, "-50"}, Case{12.5, "12.5"}, Case{-0.0, "0"},
                        Case{999999999999999, "999999999999999"}, Case{1e15, "1E+15"},
                        Case{-2.5e16, "-2.5E+16"}, Case{1.0 / 3, "0.333333333333333"}}) {
    EXPECT_EQ(MoneyText(c.value), QString::fromUtf8(c.text)) << c.text;
  }
}

}  // namespace
}  // namespace table
