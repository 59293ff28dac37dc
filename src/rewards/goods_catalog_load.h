#pragma once

#include "rewards/catalog/goods_catalog.h"
#include "rewards/goods_state.h"

namespace rewards {

// Names the catalogue and the picture cache folder below the hall's base folder and makes the cache
// folder when it is missing. False when the folder cannot be made.
bool InitGoodsPicPaths(GoodsState& goods);

// Reads the catalogue named by InitGoodsPicPaths; its pictures are the picture pump's. Refused for a
// missing or unreadable file or one without a picture address; Broken for an entry outside the
// format. Only a Read catalogue is kept.
CatalogStatus GetAllGoods(GoodsState& goods);

}  // namespace rewards
