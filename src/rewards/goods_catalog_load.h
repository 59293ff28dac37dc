#pragma once

#include <QString>

#include "catalog/goods_catalog.h"
#include "rewards/goods_state.h"

namespace rewards {

// What became of the picture cache folder; empty texts for one that keeps the pictures fetched.
struct GoodsPicFolder {
  QString missing;   // why there is none and none can be made
  QString readOnly;  // why no picture fetched can be kept in it
};

// Names the catalogue and the picture cache folder below the hall's base folder and makes the cache
// folder when it is missing.
GoodsPicFolder InitGoodsPicPaths(GoodsState& goods);

// Reads the catalogue named by InitGoodsPicPaths; its pictures are the picture pump's. Refused for a
// missing or unreadable file or one without a picture address; Broken for an entry outside the
// format. Only a Read catalogue is kept.
catalog::CatalogStatus GetAllGoods(GoodsState& goods);

}  // namespace rewards
