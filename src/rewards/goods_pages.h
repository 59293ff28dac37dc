#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "rewards/owned_goods.h"

// How the goods window lays the owned goods out: twelve cells a page, a count of at most seven
// digits a cell.
namespace rewards {

inline constexpr int kGoodsCellsPerPage = 12;
inline constexpr std::int32_t kGoodsCellCount = 9999999;

// The display list: every owned goods of the catalogue with a count above 0, split into cells of
// kGoodsCellCount pieces and one of the rest.
std::vector<OwnedGoods> SplitGoodsInfo(std::span<const OwnedGoods> MyGoods);

// The pages of `total` cells.
int GoodsPageCount(int total);
// The page a paint of `page` shows: below 1 it is 1, beyond the last page the last; 0 when there is
// no cell at all.
int GoodsPageShown(int total, int page);

}  // namespace rewards
