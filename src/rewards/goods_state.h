#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rewards/catalog/goods_catalog.h"
#include "rewards/owned_goods.h"

namespace rewards {

// The goods data: where the hall keeps them (from the command line: the catalogue lies in the
// folder "site<siteNumber>" below hallBaseDir, the cached goods pictures in its "res" folder), the
// catalogue read at the start and the goods the player owns.
struct GoodsState {
  std::int16_t siteNumber = 0;
  std::string hallBaseDir;  // UTF-8, as the hall passed it

  std::string goodsInfoFile;  // the catalogue's path
  std::string goodsPicDir;    // the picture cache folder, ending in "/"
  std::string goodsPicBaseUrl;
  std::vector<GoodsItem> Goods;        // entries 1..goodsCount as 0..goodsCount-1
  std::vector<OwnedGoods> MyGoods;      // entries 1.. as 0..

  std::int16_t goodsCount() const { return static_cast<std::int16_t>(Goods.size()); }
};

}  // namespace rewards
