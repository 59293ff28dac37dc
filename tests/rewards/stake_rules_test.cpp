/*
 * Pins the arithmetic behind a stake: a chip key is reduced to a small number, that number picks a
 * limit row, and the limit together with the owned count caps what the stake box may hold. Tables
 * of inputs and expected results drive the checks, and the remaining ones cover syncing to a
 * default stake and committing.
 */
#include "rewards/stake_rules.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace rewards {
namespace {

using Rows = std::vector<match::RoomChip>;

// The key is divided by 65536 and rounded: 98304 is 1.5 and gives 2, 163840 is 2.5 and gives 2 as
// well. 16777216 is exactly 256 and so wraps to 0.
TEST(StakeRules, TheLimitKeyRoundsHalvesToEvenAndWrapsAt256) {
  const std::vector<std::pair<std::int64_t, int>> kKeys = {
      {196608, 3}, {98304, 2}, {163840, 2}, {229376, 4}, {16777216, 0}, {0, 0}, {65535, 1}, {32768, 0},
      {std::numeric_limits<std::int64_t>::max(), 0},
  };
  for (const auto& [chipKey, key] : kKeys) EXPECT_EQ(StakeLimitKey(chipKey), key) << chipKey;
}

TEST(StakeRules, TheLimitComesFromTheRowOfTheKeyOrTheOtherRow) {
  struct Case {
    const char* name;
    std::int64_t chipKey;
    Rows rows;
    std::int32_t limit;
  };
  // The text "other" has no leading number and reads as 0, so key 0 matches that row directly.
  const Case kCases[] = {
      {"row of the key", 3 * 65536, {{"1", 10}, {"3", 300}, {"other", 50}}, 300},
      {"key 0 takes the first row that reads 0", 0, {{"1", 99}, {"other", 499}}, 499},
      {"key 0 without such a row keeps 99", 0, {{"1", 10}}, 99},
      {"no rows", 5 * 65536, {}, 99},
      {"unknown key falls back to other", 5 * 65536, {{"1", 1}, {"2", 2}, {"other", 200}}, 200},
      {"no other row", 5 * 65536, {{"1", 1}, {"2", 2}}, 0},
      {"other is case-sensitive", 5 * 65536, {{"Other", 7}}, 0},
      {"a row limit below 1 falls back too", 2 * 65536, {{"2", 0}, {"other", 40}}, 40},
      {"a negative limit counts as 0", 2 * 65536, {{"2", -5}}, 0},
      {"leading number of the key", 2 * 65536, {{"2x", 30}}, 30},
  };
  for (const Case& k : kCases) EXPECT_EQ(StakeLimit(k.chipKey, k.rows), k.limit) << k.name;
}

TEST(StakeRules, TheBoxHoldsAWholeStakeWithinLimitAndOwnedCount) {
  struct Case {
    const char* typed;
    std::int32_t limit;
    std::int32_t owned;
    const char* text;
    bool offers;
  };
  // Reaching the owned count is enough to offer a purchase: 5 of 5 does, 4 of 5 does not. Empty
  // text stays empty unless nothing is owned.
  const Case kCases[] = {
      {"12a", 99, 500, "12", false}, {"-4", 99, 500, "1", false},  {"7.9", 99, 500, "7", false},
      {"150", 99, 500, "99", false}, {"8", 99, 5, "5", true},       {"5", 99, 5, "5", true},
      {"4", 99, 5, "4", false},      {"", 99, 5, "", false},        {"", 99, 0, "0", true},
      {"3", 0, 5, "0", false},       {"abc", 99, 5, "0", false},    {"1e30", 99, 500, "99", false},
      {"-4", 0, 5, "0", false},      {"3", 99, -2, "0", true},      {"9", -7, 5, "0", false},
  };
  for (const Case& k : kCases) {
    const StakeBox box = NormaliseStake(k.typed, k.limit, k.owned);
    EXPECT_EQ(box.text, k.text) << k.typed << " limit " << k.limit << " owned " << k.owned;
    EXPECT_EQ(box.offersPurchase, k.offers) << k.typed << " limit " << k.limit << " owned " << k.owned;
  }
}

TEST(StakeRules, SyncingTakesTheDefaultStakeOrOne) {
  EXPECT_EQ(SyncStake(10, 0, 99).text, "0");
  EXPECT_TRUE(SyncStake(10, 0, 99).offersPurchase);
  // A default of 10 with only 4 owned falls to 1, not to 4.
  EXPECT_EQ(SyncStake(10, 4, 99).text, "1");
  EXPECT_EQ(SyncStake(3, 20, 99).text, "3");
  EXPECT_EQ(SyncStake(50, 80, 20).text, "20") << "the limit still holds";

  EXPECT_TRUE(CanCommitStake(5, 99, 5));
  EXPECT_FALSE(CanCommitStake(0, 99, 5));
  EXPECT_FALSE(CanCommitStake(6, 99, 5));
  EXPECT_FALSE(CanCommitStake(5, 4, 5));
}

TEST(StakeRules, AStoredDefaultStakeIsHeldTo1Through32767) {
  // NaN fails every ordered comparison, so it needs a defined result of its own: the lower bound
  // 1.
  const std::vector<std::pair<double, std::int16_t>> kStored = {
      {10, 10}, {0, 1}, {-3, 1}, {0.4, 1}, {2.5, 2}, {32767, 32767}, {40000, 32767}, {1e300, 32767},
      {std::numeric_limits<double>::quiet_NaN(), 1},
  };
  for (const auto& [stored, stake] : kStored) EXPECT_EQ(DefaultStakeOf(stored), stake) << stored;
}

}  // namespace
}  // namespace rewards
