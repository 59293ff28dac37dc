/*
 * Checks the ranking's two tables without any window. AddPrizeRankingRecord sorts a record into
 * the nine rows by descending key and offers what falls out of them, or out of view, to three
 * extra slots. ShownPrizeRankRecord merges both for display, with filled slots taking the place of
 * the last rows. The tests therefore look at rows, slots and the shown list separately, and the
 * order in which records are added matters.
 */
#include "rewards/prize_ranking.h"

#include <gtest/gtest.h>

#include <vector>

namespace rewards {
namespace {

using protocol::PrizeRankRecord;

// Records share kind 1 unless told otherwise, so by default they compete for the same slot.
PrizeRankRecord Rec(std::int32_t key, std::uint8_t kind = 1) { return {.key = key, .kind = kind}; }

// Empty rows appear as key 0, so an expected list also fixes how many rows are still free.
std::vector<std::int32_t> RowKeys(const PrizeRankTables& tables) {
  std::vector<std::int32_t> keys;
  for (const PrizeRankRecord& row : tables.PrizeRankRows) keys.push_back(row.key);
  return keys;
}
std::vector<std::int32_t> SlotKeys(const PrizeRankTables& tables) {
  std::vector<std::int32_t> keys;
  for (const PrizeRankRecord& slot : tables.PrizeRankSlots) keys.push_back(slot.key);
  return keys;
}
std::vector<std::int32_t> ShownKeys(const PrizeRankTables& tables) {
  std::vector<std::int32_t> keys;
  // Shown rows are numbered from 1, and a null record ends the list.
  for (std::size_t r = 1; r <= kPrizeRankRows; ++r) {
    const PrizeRankRecord* shown = ShownPrizeRankRecord(tables, r);
    if (!shown) break;
    keys.push_back(shown->key);
  }
  return keys;
}

TEST(PrizeRanking, RecordsKeepDescendingKeysAndEachKeyOnce) {
  PrizeRankTables tables;
  // 45 arrives late and still lands between 50 and 40, and the second 40 adds no row.
  for (const std::int32_t key : {50, 40, 30, 45, 40, 0, -5}) AddPrizeRankingRecord(tables, Rec(key));
  EXPECT_EQ(RowKeys(tables), (std::vector<std::int32_t>{50, 45, 40, 30, 0, 0, 0, 0, 0}));
  EXPECT_EQ(SlotKeys(tables), (std::vector<std::int32_t>{0, 0, 0})) << "keys of 0 or below enter neither table";
  EXPECT_EQ(ShownKeys(tables), (std::vector<std::int32_t>{50, 45, 40, 30}));
}

TEST(PrizeRanking, WhatLeavesTheRowsIsOfferedToTheSlots) {
  PrizeRankTables tables;
  for (std::int32_t key = 900; key >= 100; key -= 100) AddPrizeRankingRecord(tables, Rec(key));
  // The rows are full with 900 to 100, so 950 pushes 100 out and into the first slot. The popup
  // then shows eight rows and that slot; 200 stays in row 9 but out of view.
  AddPrizeRankingRecord(tables, Rec(950));
  EXPECT_EQ(RowKeys(tables).back(), 200);
  EXPECT_EQ(SlotKeys(tables), (std::vector<std::int32_t>{100, 0, 0})) << "the old row 9 left the table";
  EXPECT_EQ(ShownKeys(tables), (std::vector<std::int32_t>{950, 900, 800, 700, 600, 500, 400, 300, 100}));

  // With one slot filled, row 8 is the last shown from the table: a record above it moves row 8
  // out of view, and a record of another kind takes the next empty slot.
  AddPrizeRankingRecord(tables, Rec(990, 2));
  EXPECT_EQ(SlotKeys(tables), (std::vector<std::int32_t>{300, 0, 0})) << "same kind, higher key replaces";
  // 50 takes the second slot, which leaves seven rows in view. Row 8, now 400, is offered in turn
  // and replaces 300.
  AddPrizeRankingRecord(tables, Rec(50, 2));
  EXPECT_EQ(SlotKeys(tables), (std::vector<std::int32_t>{400, 50, 0}))
      << "a record below all rows is offered itself, then the first row hidden behind the slots (400)";
  AddPrizeRankingRecord(tables, Rec(40, 3));
  EXPECT_EQ(SlotKeys(tables), (std::vector<std::int32_t>{500, 50, 40}));
  // 30 finds another kind in slots 1 and 3 and a higher key of its own kind in slot 2, so it is
  // dropped.
  AddPrizeRankingRecord(tables, Rec(30, 2));
  EXPECT_EQ(SlotKeys(tables), (std::vector<std::int32_t>{500, 50, 40})) << "no slot below it; row 7 is in slot 1";
}

TEST(PrizeRanking, SlotsGoByKindAndKeepKind255Out) {
  struct Case {
    const char* name;
    std::vector<PrizeRankRecord> slots;
    PrizeRankRecord offered;
    std::vector<std::int32_t> after;
  };
  // An equal key ends the offer before kinds are compared: key 100 of kind 4 would otherwise pass
  // on to the second slot, as key 120 of kind 4 does.
  const Case kCases[] = {
      {"a higher key of the same kind replaces", {Rec(100, 3)}, Rec(120, 3), {120, 0, 0}},
      {"a lower key passes to an empty slot", {Rec(100, 3)}, Rec(90, 3), {100, 90, 0}},
      {"another kind passes to an empty slot", {Rec(100, 3)}, Rec(120, 4), {100, 120, 0}},
      {"the same key stops the offer", {Rec(100, 3)}, Rec(100, 4), {100, 0, 0}},
      {"kind 255 never enters", {}, Rec(120, protocol::kNeverInSlots), {0, 0, 0}},
  };
  for (const Case& k : kCases) {
    // Full rows that are never offered themselves, so only the offered record meets the slots.
    PrizeRankTables tables;
    for (std::int32_t key = 900; key >= 100; key -= 100) {
      AddPrizeRankingRecord(tables, Rec(key + 1000, protocol::kNeverInSlots));
    }
    for (std::size_t i = 0; i < k.slots.size(); ++i) tables.PrizeRankSlots[i] = k.slots[i];
    // The count has to be set along with slots filled by hand, as the slots in use are known by
    // it.
    tables.prizeRankSlotCount = k.slots.size();
    AddPrizeRankingRecord(tables, k.offered);  // below all rows: offered itself
    EXPECT_EQ(SlotKeys(tables), k.after) << k.name;
  }
}

TEST(PrizeRanking, ThePopupShowsSlotsOnlyBehindFilledRows) {
  PrizeRankTables tables;
  tables.PrizeRankSlots = {Rec(7), Rec(6), {}};
  tables.prizeRankSlotCount = 2;
  // Kind 255 keeps the added records out of the slots, which stay at 7 and 6 throughout.
  const auto add = [&](std::int32_t key) { AddPrizeRankingRecord(tables, Rec(key, protocol::kNeverInSlots)); };
  for (std::int32_t key = 50; key >= 10; key -= 10) add(key);
  EXPECT_EQ(ShownKeys(tables), (std::vector<std::int32_t>{50, 40, 30, 20, 10})) << "five rows, no slot";
  // Now all nine rows are filled, so the two slots cover rows 8 and 9 and hide keys 9 and 8.
  for (const std::int32_t key : {9, 8, 60, 70}) add(key);
  EXPECT_EQ(ShownKeys(tables), (std::vector<std::int32_t>{70, 60, 50, 40, 30, 20, 10, 7, 6}));
}

TEST(PrizeRanking, GoodsTextsAndTimes) {
  const std::vector<catalog::GoodsItem> goods = {{.id = 0, .na = "zero", .un = "z"}, {.id = 3, .na = "香烟", .un = "根"},
                                        {.id = 4, .na = "券", .un = "张"}};
  // Id 9 has no catalogue entry, and id 0 is skipped even though it has one. Each text kept ends
  // in a space, the last one too.
  EXPECT_EQ(FormatPrizeItems(std::vector<protocol::PrizeRankItem>{{3, 5}, {9, 1}, {0, 2}, {4, 1}}, goods),
            "香烟5根 券1张 ");
  EXPECT_EQ(FormatPrizeItems({}, goods), "");

  // Times are shown eight hours ahead of UTC, without year or seconds. 1700000000 is 22:13 UTC, so
  // it reads 06:13 on the following day.
  EXPECT_EQ(PrizeRankTimeText(0), "01-01 08:00");
  EXPECT_EQ(PrizeRankTimeText(1700000000), "11-15 06:13");
  EXPECT_EQ(PrizeRankTimeText(2147483647), "01-19 11:14");
}

}  // namespace
}  // namespace rewards
