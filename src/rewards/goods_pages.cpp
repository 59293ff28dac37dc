/*
 * Turns the owned goods into display cells and works out which page of them to show.
 */
#include "rewards/goods_pages.h"

#include <algorithm>

namespace rewards {

std::vector<OwnedGoods> SplitGoodsInfo(std::span<const OwnedGoods> MyGoods) {
  std::vector<OwnedGoods> cells;
  for (const OwnedGoods& owned : MyGoods) {
    if (owned.catIndex <= 0 || owned.count <= 0) continue;
    OwnedGoods cell = owned;
    // A count of 20000000 becomes cells of 9999999, 9999999 and 2.
    for (std::int32_t left = owned.count; left > 0; left -= cell.count) {
      cell.count = std::min(left, kGoodsCellCount);
      cells.push_back(cell);
    }
  }
  return cells;
}

int GoodsPageCount(int total) {
  // Rounds up: 13 cells give (13 + 11) / 12 = 2 pages.
  return total <= 0 ? 0 : (total + kGoodsCellsPerPage - 1) / kGoodsCellsPerPage;
}

int GoodsPageShown(int total, int page) {
  // With no cells both bounds are 0, so the result is 0 whatever page was asked for.
  return std::clamp(page, std::min(1, GoodsPageCount(total)), GoodsPageCount(total));
}

}  // namespace rewards
