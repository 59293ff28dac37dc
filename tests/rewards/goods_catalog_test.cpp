/*
 * Builds small goods catalogues as XML text, hands them to ReadGoodsCatalog with a site number,
 * and checks the status and the goods that come back. Catalogue takes its count n apart from the
 * entries it wraps, so a test can make the two disagree. A catalogue with no goods still counts as
 * Read, while Refused and Broken must both come with an empty goods list. The last test uses no
 * XML and runs the lookups on a list made by hand.
 */
#include "rewards/catalog/goods_catalog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/gbk_codec.h"

namespace rewards {
namespace {

// The position k is part of the element's name, so k = 2 gives an element named i2. The attributes
// go in unescaped, so a caller writes entities itself.
std::string Entry(int k, const std::string& attributes) {
  return "<i" + std::to_string(k) + " " + attributes + "/>";
}

// Each price attribute has its own value, so a price taken from the wrong one shows: site 2 must
// give 200, never 7, 100 or 1200.
std::string Cigarettes(int k = 1) {
  return Entry(k, "id=\"3\" na=\"香烟\" des=\"一根\" un=\"根\" sid1=\"smoke\" sid2=\"x\" qlt=\"1\" exchange=\"0\" "
                  "price=\"7\" price1=\"100\" price2=\"200\" price12=\"1200\"");
}

std::string Catalogue(const std::string& entries, int n, const std::string& res = "http://pics/") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><goods><download res=\"" + res + "\"/><item n=\"" +
         std::to_string(n) + "\">" + entries + "</item><quality n=\"1\"><q1 id=\"1\" color=\"red\" des=\"x\"/></quality></goods>";
}

TEST(GoodsCatalog, ReadsEveryEntryWithTheOwnSitesPrice) {
  // The second entry has no price1 and an empty sid1: only the price of the site being read is
  // needed, and goods may lack a picture.
  const std::string entries =
      Cigarettes(1) + Entry(2, "id=\"4\" na=\"参赛券\" des=\"&lt;券&gt;\" un=\"张\" sid1=\"\" qlt=\" 2 \" "
                               "exchange=\"2.5\" price2=\"0\" price12=\"5\"");
  // Site 12 shares its digits with sites 1 and 2, so matching only part of the attribute's name
  // would give 100 or 200 instead of 1200.
  for (const auto& [site, price] : std::vector<std::pair<std::int16_t, std::int32_t>>{{2, 200}, {12, 1200}}) {
    const GoodsCatalog catalog = ReadGoodsCatalog(Catalogue(entries, 2, "  http://pics/ "), site);
    ASSERT_EQ(catalog.status, CatalogStatus::Read) << site;
    EXPECT_EQ(catalog.goodsPicBaseUrl, "http://pics/");
    ASSERT_EQ(catalog.goodsCount(), 2);
    const GoodsItem& smoke = catalog.Goods[0];
    EXPECT_EQ(smoke.id, 3);
    EXPECT_EQ(smoke.na, "香烟");
    EXPECT_EQ(smoke.price, price) << "site " << site;
    EXPECT_EQ(PictureFileName(smoke), "smoke.gif");
    EXPECT_EQ(PictureAddress(catalog.goodsPicBaseUrl, smoke), "http://pics/smoke.gif");
    const GoodsItem& ticket = catalog.Goods[1];
    EXPECT_EQ(ticket.des, "<券>");
    EXPECT_EQ(ticket.qlt, 2);
    EXPECT_EQ(ticket.exchange, 2) << "2.5 rounds to the even 2";
    EXPECT_EQ(PictureFileName(ticket), "") << "no picture name: no picture and no address";
    EXPECT_EQ(PictureAddress(catalog.goodsPicBaseUrl, ticket), "");
  }
  EXPECT_EQ(GoodsInfoFile(2), "site2/iteminfo.xml");
}

TEST(GoodsCatalog, ReadsAFileInGbkAndInAnyOrder) {
  // The declaration is plain ASCII, whose bytes are the same in GBK, so only the rest is encoded.
  // Here item comes before download, and the root is g instead of goods.
  const std::string file = "<?xml version=\"1.0\" encoding=\"GBK\"?>" +
                           platform::text::EncodeGbk("<g><item n=\"1\">" + Cigarettes() +
                                                     "</item><download res=\"http://p/\"/></g>");
  const GoodsCatalog catalog = ReadGoodsCatalog(file, 1);
  ASSERT_EQ(catalog.status, CatalogStatus::Read);
  EXPECT_EQ(catalog.Goods.at(0).un, "根");
  EXPECT_EQ(catalog.Goods.at(0).price, 100);
}

TEST(GoodsCatalog, EmptyRefusedAndBrokenCatalogues) {
  struct Case {
    const char* name;
    std::string file;
    CatalogStatus status;
  };
  const std::string smoke = Cigarettes();
  // A blank res is Refused, but a download element with no res at all is Broken. In "a missing
  // entry" n is 3 and only i1 and i3 exist, so the gap at i2 breaks the catalogue.
  const Case kCases[] = {
      {"no item", "<g><download res=\"http://p/\"/></g>", CatalogStatus::Read},
      {"n 0", Catalogue("", 0), CatalogStatus::Read},
      {"entries beyond n ignored", Catalogue(smoke + Cigarettes(2), 1), CatalogStatus::Read},
      {"not XML", "<g><download res=", CatalogStatus::Refused},
      {"empty file", "", CatalogStatus::Refused},
      {"no download", "<g><item n=\"0\"/></g>", CatalogStatus::Refused},
      {"blank address", Catalogue(smoke, 1, "   "), CatalogStatus::Refused},
      {"download without res", "<g><download/><item n=\"0\"/></g>", CatalogStatus::Broken},
      {"item without n", "<g><download res=\"h\"/><item/></g>", CatalogStatus::Broken},
      {"negative n", Catalogue("", -1), CatalogStatus::Broken},
      {"n past 16 bits", Catalogue("", 40000), CatalogStatus::Broken},
      {"a missing entry", Catalogue(smoke + Cigarettes(3), 3), CatalogStatus::Broken},
      {"qlt of letters", Catalogue(Entry(1, "id=\"3\" na=\"a\" des=\"b\" un=\"c\" sid1=\"d\" qlt=\"q\" exchange=\"0\" price1=\"1\""), 1),
       CatalogStatus::Broken},
      {"no own price", Catalogue(Entry(1, "id=\"3\" na=\"a\" des=\"b\" un=\"c\" sid1=\"d\" qlt=\"1\" exchange=\"0\" price2=\"1\""), 1),
       CatalogStatus::Broken},
      {"no unit", Catalogue(Entry(1, "id=\"3\" na=\"a\" des=\"b\" sid1=\"d\" qlt=\"1\" exchange=\"0\" price1=\"1\""), 1),
       CatalogStatus::Broken},
      {"id past 32 bits, never clamped",
       Catalogue(Entry(1, "id=\"3000000000\" na=\"a\" des=\"b\" un=\"c\" sid1=\"d\" qlt=\"1\" exchange=\"0\" price1=\"1\""), 1),
       CatalogStatus::Broken},
      {"exchange past 16 bits",
       Catalogue(Entry(1, "id=\"3\" na=\"a\" des=\"b\" un=\"c\" sid1=\"d\" qlt=\"1\" exchange=\"70000\" price1=\"1\""), 1),
       CatalogStatus::Broken},
  };
  for (const Case& k : kCases) {
    // Every case is read as site 1, which is why the entry holding only price2 has no price of its
    // own.
    const GoodsCatalog catalog = ReadGoodsCatalog(k.file, 1);
    EXPECT_EQ(catalog.status, k.status) << k.name;
    if (catalog.status != CatalogStatus::Read) {
      EXPECT_TRUE(catalog.Goods.empty()) << k.name << ": never partial";
    }
  }
}

TEST(GoodsCatalog, LenientNumbersReadTheirLeadingNumber) {
  // Letters in exchange read as 0, though the same in qlt made the catalogue Broken above. In "
  // 7abc" the leading blank is skipped and reading stops at the a.
  const GoodsCatalog catalog = ReadGoodsCatalog(
      Catalogue(Entry(1, "id=\" 7abc\" na=\"a\" des=\"b\" un=\"c\" sid1=\"d\" qlt=\"1\" exchange=\"yes\" price1=\"12.5x\""), 1), 1);
  ASSERT_EQ(catalog.status, CatalogStatus::Read);
  EXPECT_EQ(catalog.Goods[0].id, 7);
  EXPECT_EQ(catalog.Goods[0].exchange, 0) << "letters read as 0";
  EXPECT_EQ(catalog.Goods[0].price, 12);
}

TEST(GoodsCatalog, PictureNamesAreTakenOnlyAsBareNames) {
  // Dots are refused only when they are the whole name, so "..x" passes. Separators, a colon and a
  // control character are refused wherever they stand.
  const std::vector<std::pair<std::string, bool>> kNames = {
      {"smoke", true},      {"yan_01", true},  {"香烟", true},   {"..x", true},
      {"", false},          {".", false},      {"..", false},    {"../../etc/passwd", false},
      {"sub/pic", false},   {"sub\\pic", false}, {"C:pic", false}, {"/abs", false},
      {"a\x01", false},
  };
  for (const auto& [name, bare] : kNames) {
    EXPECT_EQ(IsBarePictureName(name), bare) << name;
    const GoodsCatalog catalog = ReadGoodsCatalog(
        Catalogue(Entry(1, "id=\"3\" na=\"a\" des=\"b\" un=\"c\" sid1=\"" + name + "\" qlt=\"1\" exchange=\"0\" price1=\"1\""), 1), 1);
    ASSERT_EQ(catalog.status, CatalogStatus::Read) << name << ": a refused name is no error";
    // The goods stay in the catalogue with an empty sid, which gives no picture file name and no
    // address.
    EXPECT_EQ(catalog.Goods[0].sid, bare ? name : "") << name;
  }
}

TEST(GoodsCatalog, LookupsTakeTheFirstEntryAndHoldThePriceTo16Bits) {
  const std::vector<GoodsItem> goods = {{.id = 5, .price = 1}, {.id = 3, .price = 200}, {.id = 3, .price = 999},
                                        {.id = 8, .price = 40000}, {.id = 9, .price = -40000}};
  // Indexes count from 1, leaving 0 for an id not found: id 3 first stands second in the list, so
  // the result is 2.
  EXPECT_EQ(CatalogIndex(goods, 3), 2);
  EXPECT_EQ(CatalogIndex(goods, 4), 0);
  EXPECT_EQ(GoodsPrice(goods, 3), 200);
  EXPECT_EQ(GoodsPrice(goods, 4), 0);
  EXPECT_EQ(GoodsPrice({}, 3), 0);
  // Held to the limit, not wrapped: cutting 40000 to 16 bits would give -25536.
  EXPECT_EQ(GoodsPrice(goods, 8), 32767);
  EXPECT_EQ(GoodsPrice(goods, 9), -32768);
}

}  // namespace
}  // namespace rewards
