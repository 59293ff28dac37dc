/*
 * Builds the demo's goods catalogue as XML text and writes it, encoded as GBK, into the folder of
 * one site. The site's number goes into both the folder name and the name of the price attribute.
 */
#include "hall/goods_catalog_file.h"

#include <fstream>

#include "platform/text/gbk_codec.h"

namespace hall {
namespace {

namespace fs = std::filesystem;

// The text as an attribute value: the characters that would end or break it are escaped.
std::string AttributeText(std::string_view text) {
  std::string escaped;
  // One pass over the input, so the ampersand of an inserted escape is not escaped again. A single
  // quote or > may stay, since the values stand in double quotes.
  for (const char c : text) {
    if (c == '&') escaped += "&amp;";
    else if (c == '<') escaped += "&lt;";
    else if (c == '"') escaped += "&quot;";
    else escaped += c;
  }
  return escaped;
}

std::string CatalogueText(int siteNumber, std::string_view pictureAddress) {
  // For site 5 the attribute is price5, so a catalogue holds prices for its own site only.
  const std::string price = "price" + std::to_string(siteNumber);
  return "<?xml version=\"1.0\" encoding=\"GBK\"?>\r\n"
         "<iteminfo>\r\n"
         "  <download res=\"" + AttributeText(pictureAddress) + "\"/>\r\n"
         "  <item n=\"2\">\r\n"
         "    <i1 id=\"3\" na=\"香烟\" des=\"下注用的香烟，赢局后可抽奖\" un=\"支\" "
         "sid1=\"" + std::string(kGoodsPictureNames[0]) + "\" sid2=\"smoke_b\" "
         "qlt=\"1\" exchange=\"0\" " + price + "=\"" + std::to_string(kCigarettePrice) + "\"/>\r\n"
         "    <i2 id=\"4\" na=\"参赛券\" des=\"报名参加比赛的凭证\" un=\"张\" "
         "sid1=\"" + std::string(kGoodsPictureNames[1]) + "\" sid2=\"ticket_b\" "
         "qlt=\"2\" exchange=\"1\" " + price + "=\"0\"/>\r\n"
         "  </item>\r\n"
         "  <quality n=\"2\">\r\n"
         "    <q1 id=\"1\" color=\"#FFFFFF\" des=\"普通\"/>\r\n"
         "    <q2 id=\"2\" color=\"#00FF00\" des=\"优秀\"/>\r\n"
         "  </quality>\r\n"
         "</iteminfo>\r\n";
}

}  // namespace

std::string WriteGoodsCatalog(const fs::path& baseFolder, int siteNumber, std::string_view pictureAddress) {
  const fs::path file = baseFolder / ("site" + std::to_string(siteNumber)) / "iteminfo.xml";
  std::error_code error;
  // create_directories also returns false when the folder already exists; only a set error code
  // means failure.
  if (!fs::create_directories(file.parent_path(), error) && error) return file.string() + ": " + error.message();
  // The text declares GBK but is UTF-8 until this point, so it must not be written without the
  // conversion.
  const std::string bytes = platform::text::EncodeGbk(CatalogueText(siteNumber, pictureAddress));
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) return file.string() + ": cannot be written";
  return {};
}

}  // namespace hall
