/*
 * Checks how a player's goods are built from a protocol message and then changed one entry at a
 * time, each entry carrying its place in the catalogue.
 */
#include "rewards/owned_goods.h"

#include <gtest/gtest.h>

namespace rewards {
namespace {

// Places count from 1, which leaves 0 for an unknown id: here id 4 has index 1 and id 3 index 2.
const std::vector<catalog::GoodsItem> kGoods = {{.id = 4}, {.id = 3}};

TEST(OwnedGoods, ListsLookUpTheirCatalogueEntry) {
  const std::vector<OwnedGoods> owned = OwnedGoodsOf({.entries = {{3, 20}, {9, 1}}}, kGoods);
  EXPECT_EQ(owned, (std::vector<OwnedGoods>{{3, 20, 2}, {9, 1, 0}})) << "an unknown id is kept with index 0";
  EXPECT_TRUE(OwnedGoodsOf({}, kGoods).empty());
  EXPECT_EQ(OwnedGoodsCount(owned, 3), 20);
  EXPECT_EQ(OwnedGoodsCount(owned, 4), 0);
  EXPECT_EQ(OwnedGoodsCount({}, 3), 0);
}

TEST(OwnedGoods, ChangesSetRemoveOrAppend) {
  struct Case {
    const char* name;
    protocol::OwnedGoodsEntry change;
    std::vector<OwnedGoods> after;
  };
  // Id 3 stands here twice, so the cases can tell a change to its first entry from a change to
  // both.
  const std::vector<OwnedGoods> before = {{3, 20, 2}, {7, 1, 0}, {3, 5, 2}};
  const Case kCases[] = {
      {"first entry of the id takes the count", {3, 8}, {{3, 8, 2}, {7, 1, 0}, {3, 5, 2}}},
      {"0 removes the entry, the rest move down", {3, 0}, {{7, 1, 0}, {3, 5, 2}}},
      {"a new id is appended with its index", {4, 2}, {{3, 20, 2}, {7, 1, 0}, {3, 5, 2}, {4, 2, 1}}},
      {"0 for an id not owned changes nothing", {4, 0}, before},
  };
  for (const Case& k : kCases) {
    // ApplyGoodsChange edits the list in place, so each case starts from a new copy.
    std::vector<OwnedGoods> owned = before;
    ApplyGoodsChange(owned, k.change, kGoods);
    EXPECT_EQ(owned, k.after) << k.name;
  }
}

}  // namespace
}  // namespace rewards
