/*
 * Checks the purchase arithmetic on plain numbers, with no scene or window. The money above the
 * reserve and the price give a maximum, which then bounds the count asked for, together with the
 * queued orders while a hand runs.
 */
#include "rewards/purchase_rules.h"

#include <gtest/gtest.h>

#include <limits>

namespace rewards {
namespace {

TEST(PurchaseRules, TheMaximumRoundsHalvesToEvenWithin1To1000) {
  struct Case {
    double gold;
    double reserve;
    std::int32_t price;
    std::int32_t maximum;
  };
  // 1100 - 200 leaves 4.5 prices and goes down to the even 4, while 1300 leaves 5.5 and goes up to
  // 6. Gold below the reserve and a price of 0 both still give 1.
  const Case kCases[] = {
      {1150, 200, 200, 5},  {1100, 200, 200, 4},  {10000, 200, 200, 49}, {400, 200, 200, 1},
      {500200, 200, 200, 1000}, {100, 200, 200, 1}, {1300, 200, 200, 6},  {5000, 0, 0, 1},
  };
  for (const Case& k : kCases) {
    EXPECT_EQ(PurchaseMaximum(AvailableMoney(k.gold, k.reserve), k.price), k.maximum) << k.gold;
  }
  EXPECT_EQ(ShownAvailableMoney(10000, 200), 9800);
  EXPECT_EQ(ShownAvailableMoney(150, 200), 150) << "below the reserve the gold itself shows";
}

TEST(PurchaseRules, TheCountStaysWithinItsBounds) {
  struct Case {
    const char* name;
    double value;
    PurchaseBounds bounds;
    std::int32_t count;
  };
  // The queue takes room only during a hand: 50 - 30 leaves 20, so 40 becomes 20. The floor of 1
  // gives way when no room is left.
  const Case kCases[] = {
      {"outside a hand", 60, {.maximum = 49}, 49},
      {"empty", 0, {.maximum = 49}, 1},
      {"negative", -5, {.maximum = 49}, 1},
      {"fraction", 3.9, {.maximum = 49}, 3},
      {"huge", 1e300, {.maximum = 49}, 49},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), {.maximum = 49}, 1},
      {"queued orders count outside no more", 40, {.maximum = 50, .queued = 30}, 40},
      {"during a hand, what the queue leaves", 40, {.maximum = 50, .handRunning = true, .queued = 30}, 20},
      {"during a hand with the queue full", 5, {.maximum = 50, .handRunning = true, .queued = 50}, 0},
      {"during a hand, nothing queued", 0, {.maximum = 50, .handRunning = true}, 1},
  };
  for (const Case& k : kCases) EXPECT_EQ(BoundPurchaseCount(k.value, k.bounds), k.count) << k.name;
}

TEST(PurchaseRules, PlusHundredGoesToTheNextHundred) {
  const PurchaseBounds wide{.maximum = 1000};
  // The step goes to the next multiple of 100 above the count, and the bounds apply afterwards: 10
  // aims at 100, but only 500 - 450 = 50 are left.
  EXPECT_EQ(PurchaseCountPlusHundred(1, wide), 100);
  EXPECT_EQ(PurchaseCountPlusHundred(150, wide), 200);
  EXPECT_EQ(PurchaseCountPlusHundred(200, wide), 300);
  EXPECT_EQ(PurchaseCountPlusHundred(1, {.maximum = 49}), 49);
  EXPECT_EQ(PurchaseCountPlusHundred(10, {.maximum = 500, .handRunning = true, .queued = 450}), 50);
}

}  // namespace
}  // namespace rewards
