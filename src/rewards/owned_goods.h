#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "protocol/goods_messages.h"
#include "rewards/catalog/goods_catalog.h"

// The goods the player owns, as the server last reported them.
namespace rewards {

struct OwnedGoods {
  std::int32_t id = 0;
  std::int32_t count = 0;
  std::int16_t catIndex = 0;  // 1-based index of its catalogue entry; 0 when the catalogue lacks it
  bool operator==(const OwnedGoods&) const = default;
};

// The own goods list of a goods list message, replacing what was owned.
std::vector<OwnedGoods> OwnedGoodsOf(const protocol::OwnGoodsList& list, std::span<const GoodsItem> goods);
// A goods change: the first entry of the id takes the count, and leaves the list at 0; an id not
// owned yet is appended unless its count is 0.
void ApplyGoodsChange(std::vector<OwnedGoods>& MyGoods, const protocol::OwnedGoodsEntry& change,
                      std::span<const GoodsItem> goods);
// The count of the first entry of the id; 0 when none.
std::int32_t OwnedGoodsCount(std::span<const OwnedGoods> MyGoods, std::int32_t id);

}  // namespace rewards
