#include "match/match_config.h"

#include <string>

#include "platform/text/number_text.h"
#include "protocol/text_fields.h"
#include "xml/document.h"

namespace match {
namespace {

using platform::text::ReadLeadingNumber;
using platform::text::RoundedInt16;
using platform::text::RoundedInt32;
using platform::text::WholeNumber;
using protocol::SplitFields;
using protocol::TrimBlanks;

const rewards::GoodsItem* FindGoods(std::span<const rewards::GoodsItem> goods, std::string_view key) {
  const double id = ReadLeadingNumber(key);
  for (const rewards::GoodsItem& item : goods) {
    if (item.id == id) return &item;
  }
  return nullptr;
}

void AppendPiece(std::string& text, std::string_view piece) {
  if (!text.empty()) text += '+';
  text += piece;
}

constexpr std::string_view kGold = "金币";
constexpr double kJadeKey = 1;  // a prize key that reads as 1 is jade

// Fills one prize row from its group; false ends the prizes of the tournament.
bool FillPrizeRow(std::string_view group, std::span<const rewards::GoodsItem> goods, PrizeRow& row) {
  group = TrimBlanks(group);
  if (group.empty()) return false;
  const std::vector<std::string_view> items = SplitFields(group, ';');
  if (items.size() < 2 || items[0].empty()) return false;
  row.rank = "第" + std::string(items[0]) + "名";
  if (items[1].empty()) return false;
  for (std::size_t k = 1; k < items.size(); ++k) {
    const std::vector<std::string_view> pair = SplitFields(items[k], ':');
    if (pair.size() != 2) break;  // the rest of this group is ignored
    const std::string_view key = pair[0];
    const std::string_view amount = pair[1];
    if (ReadLeadingNumber(amount) <= 0) continue;
    if (key == "g") {
      AppendPiece(row.prize, std::string(amount) + std::string(kGold));
    } else if (ReadLeadingNumber(key) == kJadeKey) {
      AppendPiece(row.prize, "翡翠奖励×" + std::string(amount));
      row.jade = amount;
    } else if (const rewards::GoodsItem* item = FindGoods(goods, key)) {
      AppendPiece(row.prize, std::string(amount) + item->un + item->na);
    }
  }
  return true;
}

// Reads the lenient number of an attribute into a field; nothing when absent or out of range.
std::optional<int> Lenient32(const xml::Element& element, std::string_view name) {
  const auto text = element.Attribute(name);
  if (!text) return std::nullopt;
  return RoundedInt32(ReadLeadingNumber(*text));
}

std::optional<int> Count(const xml::Element& section) {
  const auto text = section.Attribute("n");
  if (!text) return std::nullopt;
  const auto count = RoundedInt16(ReadLeadingNumber(*text));
  if (!count || *count < 0) return std::nullopt;
  return count;
}

std::optional<std::vector<RoomChip>> ReadRoomChips(const xml::Element& section) {
  const auto count = Count(section);
  if (!count) return std::nullopt;
  std::vector<RoomChip> rows(static_cast<std::size_t>(*count));
  const xml::ChildIndex children(section);
  for (int i = 1; i <= *count; ++i) {
    const xml::Element item = children.Child(protocol::NumberedName("roomchipnum", i));
    if (!item) continue;  // a row without its element stays empty
    const auto key = item.Attribute("id");
    const auto limit = Lenient32(item, "num");
    if (!key || !limit) return std::nullopt;
    rows[static_cast<std::size_t>(i - 1)] = {std::string(*key), *limit};
  }
  return rows;
}

std::optional<MatchDef> ReadMatch(const xml::Element& item, std::span<const rewards::GoodsItem> goods) {
  if (!item) return std::nullopt;
  const auto text = [&](std::string_view name) { return item.Attribute(name); };
  const auto id = Lenient32(item, "id");
  const auto na = text("na");
  const auto rm = text("rm");
  const auto mtypeText = text("mtype");
  const auto ex = text("ex");
  const auto ut = Lenient32(item, "ut");
  const auto utl = Lenient32(item, "utl");
  const auto des = text("des");
  const auto rl = text("rl");
  const auto pz = text("pz");
  if (!id || !na || !rm || !mtypeText || !ex || !ut || !utl || !des || !rl || !pz || pz->empty()) {
    return std::nullopt;
  }
  const auto mtypeNumber = WholeNumber(*mtypeText);
  const auto mtype = mtypeNumber ? RoundedInt16(*mtypeNumber) : std::nullopt;
  if (!mtype) return std::nullopt;
  MatchDef def;
  def.MId = *id;
  def.MName = *na;
  def.rm = *rm;
  def.mtype = static_cast<std::int16_t>(*mtype);
  def.ex = *ex;
  def.exText = EntryFeeText(*ex, goods);
  def.ut = *ut;
  def.utl = *utl;
  def.des = *des;
  def.rl = *rl;
  def.pz = *pz;
  def.PrizeTable = MakePrizeTable(*pz, goods);
  return def;
}

}  // namespace

std::string EntryFeeText(std::string_view ex, std::span<const rewards::GoodsItem> goods) {
  std::string text;
  if (ex.empty()) return text;
  for (std::string_view item : SplitFields(ex, ';')) {
    item = TrimBlanks(item);
    if (item.empty()) break;
    const std::vector<std::string_view> pair = SplitFields(item, ':');
    if (pair.size() != 2) break;
    if (pair[0] == "g") {
      AppendPiece(text, std::string(pair[1]) + std::string(kGold));
    } else if (const rewards::GoodsItem* goodsItem = FindGoods(goods, pair[0])) {
      AppendPiece(text, std::string(pair[1]) + goodsItem->na);
    }
  }
  return text;
}

PrizeTable MakePrizeTable(std::string_view pz, std::span<const rewards::GoodsItem> goods) {
  const std::vector<std::string_view> groups = SplitFields(pz, '|');
  PrizeTable table(groups.size());
  for (std::size_t j = 0; j < groups.size(); ++j) {
    if (!FillPrizeRow(groups[j], goods, table[j])) break;
  }
  return table;
}

MatchConfig ReadMatchConfig(std::string_view bytes, std::span<const rewards::GoodsItem> goods) {
  MatchConfig config;
  const xml::Document document = xml::ReadDocument(bytes);
  const xml::Element root = document.Root();
  if (!root) return config;
  if (const xml::Element section = root.Child("room_chip")) {
    config.roomChips = ReadRoomChips(section);
    if (!config.roomChips) return config;
  }
  const xml::Element section = root.Child("matchinfo");
  if (!section) return config;
  const auto count = Count(section);
  if (!count) {
    config.roomChips.reset();
    return config;
  }
  std::vector<MatchDef> matches;
  const xml::ChildIndex children(section);
  for (int i = 1; i <= *count; ++i) {
    auto def = ReadMatch(children.Child(protocol::NumberedName("m", i)), goods);
    if (!def) {
      config.roomChips.reset();
      return config;
    }
    matches.push_back(std::move(*def));
  }
  config.ok = !matches.empty();
  config.matches = std::move(matches);
  return config;
}

}  // namespace match
