/*
 * Checks the arithmetic behind the goods window: SplitGoodsInfo turns owned goods into cells, and
 * the page functions divide a number of cells into pages of twelve.
 */
#include <gtest/gtest.h>

#include "rewards/goods_pages.h"

namespace rewards {
namespace {

TEST(GoodsPages, SplitsCountsIntoCellsOfSevenDigitsAndDropsWhatCannotShow) {
  const struct {
    const char* name;
    std::vector<OwnedGoods> owned;
    std::vector<std::int32_t> cellCounts;
  } kCases[] = {
      {"one full cell", {{3, 9999999, 1}}, {9999999}},
      {"two full cells and no empty third", {{3, 2 * 9999999, 1}}, {9999999, 9999999}},
      {"two full cells and the rest", {{3, 2 * 9999999 + 3, 1}}, {9999999, 9999999, 3}},
      {"not in the catalogue, none left, less than none", {{7, 5, 0}, {3, 0, 1}, {4, -2, 2}}, {}},
      {"in the order owned", {{4, 2, 2}, {3, 1, 1}}, {2, 1}},
  };
  for (const auto& k : kCases) {
    std::vector<std::int32_t> counts;
    for (const OwnedGoods& cell : SplitGoodsInfo(k.owned)) {
      counts.push_back(cell.count);
      // A catIndex of 0 marks goods not in the catalogue, which must get no cell.
      EXPECT_GT(cell.catIndex, 0) << k.name;
    }
    EXPECT_EQ(counts, k.cellCounts) << k.name;
  }
  // The loop compares counts alone; here both cells of 10000000 = 9999999 + 1 must also keep the
  // id and catIndex.
  const std::vector<OwnedGoods> cells = SplitGoodsInfo(std::vector<OwnedGoods>{{4, 10000000, 2}});
  EXPECT_EQ(cells, (std::vector<OwnedGoods>{{4, 9999999, 2}, {4, 1, 2}}));
}

TEST(GoodsPages, APageBeyondTheCellsIsHeldToTheLastAndNoCellsShowNoPage) {
  // Pages count from 1, so 0 and -5 become 1, and 36 cells fill exactly 3 pages without an empty
  // fourth.
  const struct {
    int total, page, shown, pages;
  } kCases[] = {{0, 1, 0, 0}, {0, 3, 0, 0}, {12, 2, 1, 1}, {13, 2, 2, 2},
                {13, 0, 1, 2}, {13, -5, 1, 2}, {25, 9, 3, 3}, {36, 3, 3, 3}};
  for (const auto& k : kCases) {
    EXPECT_EQ(GoodsPageShown(k.total, k.page), k.shown) << k.total << " cells, page " << k.page;
    EXPECT_EQ(GoodsPageCount(k.total), k.pages) << k.total << " cells";
  }
}

}  // namespace
}  // namespace rewards
