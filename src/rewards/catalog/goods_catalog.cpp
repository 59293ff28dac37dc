/*
 * Turns the XML bytes of a site's goods catalogue into GoodsItem entries and answers lookups on
 * them. ReadGoodsCatalog wants a download address first and then reads the numbered entries; one
 * bad entry discards the whole list, so Goods is either complete or empty. Picture names are
 * checked once, while reading, and PictureFileName and PictureAddress later build on the stored
 * sid.
 */
#include "rewards/catalog/goods_catalog.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/text/number_text.h"
#include "protocol/text_fields.h"
#include "xml/document.h"

namespace rewards {
namespace {

using platform::text::ReadLeadingNumber;
using platform::text::RoundedInt16;
using platform::text::RoundedInt32;

// A lenient number: the leading number of the attribute, rounded; nothing when the attribute is
// absent or the value leaves the field.
std::optional<int> Lenient(const xml::Element& element, std::string_view name,
                           std::optional<int> (*rounded)(double)) {
  const auto text = element.Attribute(name);
  if (!text) return std::nullopt;
  return rounded(ReadLeadingNumber(*text));
}

// An entry counts when all its attributes are present, though its texts may be empty. The price
// comes from the attribute numbered for the site: site 3 reads "price3".
std::optional<GoodsItem> ReadEntry(const xml::Element& entry, std::int16_t siteNumber) {
  if (!entry) return std::nullopt;
  const auto id = Lenient(entry, "id", RoundedInt32);
  const auto price = Lenient(entry, protocol::NumberedName("price", siteNumber), RoundedInt32);
  const auto exchange = Lenient(entry, "exchange", RoundedInt16);
  const auto na = entry.Attribute("na");
  const auto des = entry.Attribute("des");
  const auto un = entry.Attribute("un");
  const auto sid = entry.Attribute("sid1");
  const auto qltText = entry.Attribute("qlt");
  if (!id || !price || !exchange || !na || !des || !un || !sid || !qltText) return std::nullopt;
  // Stricter than the lenient numbers: a text that WholeNumber turns down rejects the entry.
  const auto qltNumber = platform::text::WholeNumber(*qltText);
  const auto qlt = qltNumber ? RoundedInt16(*qltNumber) : std::nullopt;
  if (!qlt) return std::nullopt;
  // A picture name that fails the check does not reject the entry; sid is stored empty and the
  // goods simply have no picture.
  return GoodsItem{.id = *id,
                   .na = std::string(*na),
                   .des = std::string(*des),
                   .sid = IsBarePictureName(*sid) ? std::string(*sid) : std::string(),
                   .price = *price,
                   .un = std::string(*un),
                   .qlt = static_cast<std::int16_t>(*qlt),
                   .exchange = static_cast<std::int16_t>(*exchange)};
}

}  // namespace

std::string GoodsInfoFile(std::int16_t siteNumber) {
  return protocol::NumberedName("site", siteNumber) + "/iteminfo.xml";
}

GoodsCatalog ReadGoodsCatalog(std::string_view bytes, std::int16_t siteNumber) {
  GoodsCatalog catalog;
  const xml::Document document = xml::ReadDocument(bytes);
  const xml::Element root = document.Root();
  if (!root) return catalog;
  // Without this element the address stays empty and the status Refused; the element without "res"
  // is Broken instead.
  if (const xml::Element download = root.Child("download")) {
    const auto res = download.Attribute("res");
    if (!res) {
      catalog.status = CatalogStatus::Broken;
      return catalog;
    }
    catalog.goodsPicBaseUrl = protocol::TrimBlanks(*res);
  }
  if (catalog.goodsPicBaseUrl.empty()) return catalog;
  // Set ahead of the entries so that the early returns below report Broken; reaching the end turns
  // it into Read.
  catalog.status = CatalogStatus::Broken;
  std::vector<GoodsItem> goods;
  // A document without this element is a valid catalogue with no goods.
  if (const xml::Element item = root.Child("item")) {
    const auto count = Lenient(item, "n", RoundedInt16);
    if (!count || *count < 0) return catalog;
    // The count has passed RoundedInt16, so the list length and the 1-based indices fit the 16
    // bits that goodsCount and CatalogIndex return.
    for (int k = 1; k <= *count; ++k) {
      auto entry = ReadEntry(item.Child(protocol::NumberedName("i", k)), siteNumber);
      if (!entry) return catalog;
      goods.push_back(std::move(*entry));
    }
  }
  catalog.status = CatalogStatus::Read;
  catalog.Goods = std::move(goods);
  return catalog;
}

bool IsBarePictureName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    // Where char is signed, bytes from 0x80 up, as in UTF-8 names, would compare as negative and
    // pass for control characters without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return c == '/' || c == '\\' || c == ':' || byte < 0x20 || byte == 0x7F;
  });
}

std::string PictureFileName(const GoodsItem& item) {
  return item.sid.empty() ? std::string() : item.sid + item.ext;
}

std::string PictureAddress(std::string_view goodsPicBaseUrl, const GoodsItem& item) {
  if (item.sid.empty()) return {};
  std::string address(goodsPicBaseUrl);
  // Escapes byte by byte, so a blank becomes %20 and a two-byte UTF-8 character becomes two
  // escapes.
  for (const char c : PictureFileName(item)) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                            c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      address += c;
    } else {
      constexpr char kHex[] = "0123456789ABCDEF";
      const auto byte = static_cast<unsigned char>(c);
      address += '%';
      address += kHex[byte >> 4];
      address += kHex[byte & 0x0F];
    }
  }
  return address;
}

std::int16_t CatalogIndex(std::span<const GoodsItem> goods, std::int32_t id) {
  const auto found = std::ranges::find(goods, id, &GoodsItem::id);
  // The first entry gives 1, which keeps 0 free for an unknown id.
  return found == goods.end() ? 0 : static_cast<std::int16_t>(found - goods.begin() + 1);
}

std::int16_t GoodsPrice(std::span<const GoodsItem> goods, std::int32_t id) {
  const std::int16_t index = CatalogIndex(goods, id);
  if (index == 0) return 0;
  using Limits = std::numeric_limits<std::int16_t>;
  // The price is 32 bits wide, so 40000 comes back as 32767.
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(goods[index - 1].price, Limits::min(), Limits::max()));
}

}  // namespace rewards
