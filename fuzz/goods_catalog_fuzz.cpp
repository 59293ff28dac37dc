#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "rewards/catalog/goods_catalog.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

// The catalogue reader reads every entry or none, keeps an address without blanks around it, and
// keeps only picture names that stay in the cache folder. Sites 1 and 12 read different prices.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const std::int16_t site : {1, 12}) {
    const rewards::GoodsCatalog catalog = rewards::ReadGoodsCatalog(bytes, site);
    if (catalog.status != rewards::CatalogStatus::Read) {
      Require(catalog.Goods.empty());
      continue;
    }
    const std::string_view address = catalog.goodsPicBaseUrl;
    Require(!address.empty() && address.front() != ' ' && address.back() != ' ');
    for (const rewards::GoodsItem& item : catalog.Goods) {
      Require(item.sid.empty() || rewards::IsBarePictureName(item.sid));
      Require(rewards::PictureFileName(item).empty() == item.sid.empty());
    }
  }
  return 0;
}
