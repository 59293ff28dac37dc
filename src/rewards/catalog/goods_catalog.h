#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The goods catalogue of the hall's site folder: every kind of goods with its name, unit, price on
// this site and picture name. Texts are UTF-8.
namespace rewards {

struct GoodsItem {
  std::int32_t id = 0;
  std::string na{};
  std::string des{};
  std::string sid{};  // the picture's bare file name without extension; empty: no picture
  std::string ext = ".gif";
  std::int32_t price = 0;
  std::string un{};
  std::int16_t qlt = 0;
  std::int16_t exchange = 0;  // not 0: the goods can be exchanged
};

enum class CatalogStatus {
  Read,
  Refused,  // no readable document or no picture address: the start-up warns and ends
  Broken,   // an entry or number outside the format: the start-up ends through its error path
};

struct GoodsCatalog {
  CatalogStatus status = CatalogStatus::Refused;
  std::string goodsPicBaseUrl{};
  std::vector<GoodsItem> Goods{};  // entries 1..goodsCount as 0..goodsCount-1; empty unless Read
  std::int16_t goodsCount() const { return static_cast<std::int16_t>(Goods.size()); }
};

// Where the catalogue of a site lies below the hall's base folder.
std::string GoodsInfoFile(std::int16_t siteNumber);

// Reads the catalogue's bytes; a missing file is the caller's Refused.
GoodsCatalog ReadGoodsCatalog(std::string_view bytes, std::int16_t siteNumber);

// A picture name that names a file of the cache folder itself: no folder part, no drive, no
// control character, not "." or "..".
bool IsBarePictureName(std::string_view name);
// The picture's file name in the cache folder and its address on the web; empty without a picture.
// The address is the base unchanged and the file name percent-encoded, so a name cannot add a
// query, a fragment or a folder.
std::string PictureFileName(const GoodsItem& item);
std::string PictureAddress(std::string_view goodsPicBaseUrl, const GoodsItem& item);

// The 1-based index of the first entry with this id; 0 when there is none.
std::int16_t CatalogIndex(std::span<const GoodsItem> goods, std::int32_t id);
// The price of the first entry with this id, held to 16 bits; 0 when there is none.
std::int16_t GoodsPrice(std::span<const GoodsItem> goods, std::int32_t id);

}  // namespace rewards
