/*
 * Builds the list of owned goods from the protocol's entries, each with its catalogue index, and
 * applies single changes to it by id.
 */
#include "rewards/owned_goods.h"

#include <algorithm>

namespace rewards {
namespace {

OwnedGoods Owned(const protocol::OwnedGoodsEntry& entry, std::span<const catalog::GoodsItem> goods) {
  return {.id = entry.id, .count = entry.count, .catIndex = catalog::CatalogIndex(goods, entry.id)};
}

}  // namespace

std::vector<OwnedGoods> OwnedGoodsOf(const protocol::OwnGoodsList& list,
                                     std::span<const catalog::GoodsItem> goods) {
  std::vector<OwnedGoods> owned;
  for (const protocol::OwnedGoodsEntry& entry : list.entries) owned.push_back(Owned(entry, goods));
  return owned;
}

// The change carries the new count, not a difference: 5 owned and a change of 3 leave 3. Zero
// removes the goods, and zero for goods not owned does nothing.
void ApplyGoodsChange(std::vector<OwnedGoods>& MyGoods, const protocol::OwnedGoodsEntry& change,
                      std::span<const catalog::GoodsItem> goods) {
  const auto found = std::ranges::find(MyGoods, static_cast<std::int32_t>(change.id), &OwnedGoods::id);
  if (found == MyGoods.end()) {
    if (change.count != 0) MyGoods.push_back(Owned(change, goods));
  } else if (change.count == 0) {
    // Erasing moves the later entries up, so positions in MyGoods do not last across a change.
    MyGoods.erase(found);
  } else {
    found->count = change.count;
  }
}

std::int32_t OwnedGoodsCount(std::span<const OwnedGoods> MyGoods, std::int32_t id) {
  const auto found = std::ranges::find(MyGoods, id, &OwnedGoods::id);
  return found == MyGoods.end() ? 0 : found->count;
}

}  // namespace rewards
