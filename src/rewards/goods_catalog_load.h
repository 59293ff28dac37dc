#pragma once

#include "rewards/goods_catalog.h"
#include "rewards/goods_state.h"

namespace rewards {

// Names the catalogue and the picture cache folder below the hall's base folder, makes the cache
// folder when it is missing and empties the picture jobs. False when the folder cannot be made.
bool InitGoodsPicPaths(GoodsState& goods);

// Reads the catalogue named by InitGoodsPicPaths. Each entry gets its cached picture; an entry whose
// picture is missing or does not read as one gets a picture job instead. Refused for a missing or
// unreadable file or one without a picture address; Broken for an entry outside the format. Only a
// Read catalogue is kept.
CatalogStatus GetAllGoods(GoodsState& goods);

}  // namespace rewards
