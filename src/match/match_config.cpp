/*
 * Parses the tournament configuration bytes into MatchConfig and composes the fee and prize texts
 * shown for each tournament. ReadMatchConfig reads the stake limits, then the tournaments;
 * ReadMatch checks one element and calls EntryFeeText and MakePrizeTable, which split their lists
 * with ForEachField and look goods up in the catalogue. Those texts are fixed at this point, so
 * the goods must be loaded before the configuration is read. A malformed tournament discards the
 * whole result rather than leaving a gap in the numbering.
 */
#include "match/match_config.h"

#include <string>
#include <utility>

#include "platform/text/number_text.h"
#include "protocol/text_fields.h"
#include "xml/document.h"

namespace match {
namespace {

using platform::text::ReadLeadingNumber;
using platform::text::RoundedInt16;
using platform::text::RoundedInt32;
using platform::text::WholeNumber;
using protocol::TrimBlanks;

// Keys compare as numbers, the first item with the id wins, and an unlisted id gives null, which
// the callers skip.
const catalog::GoodsItem* FindGoods(std::span<const catalog::GoodsItem> goods, std::string_view key) {
  const double id = ReadLeadingNumber(key);
  for (const catalog::GoodsItem& item : goods) {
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

// Calls take(field) on the fields between the separators, in order, until it returns false. No list
// of the fields is made, so a text that is mostly separators costs no memory.
template <typename Take>
void ForEachField(std::string_view text, char separator, Take take) {
  // An empty text still yields one empty field, and so does a separator at the end: "a;" gives "a"
  // and "".
  for (;;) {
    const std::size_t end = text.find(separator);
    if (!take(text.substr(0, end)) || end == std::string_view::npos) return;
    text.remove_prefix(end + 1);
  }
}

struct Item {
  std::string_view key;
  std::string_view amount;
};

// An item "key:amount"; nothing unless it has exactly one colon.
std::optional<Item> KeyAndAmount(std::string_view item) {
  // "g:500" gives g and 500; "g" and "g:5:0" give nothing. Either side may be empty.
  const std::size_t colon = item.find(':');
  if (colon == std::string_view::npos || item.find(':', colon + 1) != std::string_view::npos) return std::nullopt;
  return Item{item.substr(0, colon), item.substr(colon + 1)};
}

// Fills one prize row from its group; false ends the prizes of the tournament.
bool FillPrizeRow(std::string_view group, std::span<const catalog::GoodsItem> goods, PrizeRow& row) {
  group = TrimBlanks(group);
  const std::size_t rankEnd = group.find(';');
  if (rankEnd == std::string_view::npos || rankEnd == 0) return false;
  // The rank is set before the items are checked, so a group such as "1;" returns false and yet
  // leaves a row that MakePrizeTable keeps.
  row.rank = "第" + std::string(group.substr(0, rankEnd)) + "名";
  const std::string_view items = group.substr(rankEnd + 1);
  if (items.empty() || items.front() == ';') return false;
  // "1;g:5000;1:20" gives the rank 第1名, the prize 5000金币+翡翠奖励×20 and the jade 20.
  ForEachField(items, ';', [&](std::string_view field) {
    // Anything but one key and one amount ignores the rest of this group.
    const auto item = KeyAndAmount(field);
    if (!item) return false;
    const auto [key, amount] = *item;
    // An amount that reads as zero or less is skipped, and the items after it still count.
    if (ReadLeadingNumber(amount) <= 0) return true;
    if (key == "g") {
      AppendPiece(row.prize, std::string(amount) + std::string(kGold));
    } else if (ReadLeadingNumber(key) == kJadeKey) {
      AppendPiece(row.prize, "翡翠奖励×" + std::string(amount));
      row.jade = amount;
    } else if (const catalog::GoodsItem* found = FindGoods(goods, key)) {
      AppendPiece(row.prize, std::string(amount) + found->un + found->na);
    }
    return true;
  });
  return true;
}

// Reads the lenient number of an attribute into a field; nothing when absent or out of range.
std::optional<int> Lenient32(const xml::Element& element, std::string_view name) {
  const auto text = element.Attribute(name);
  if (!text) return std::nullopt;
  return RoundedInt32(ReadLeadingNumber(*text));
}

// The 16-bit range limits how many rows a file can make its readers allocate. Zero is accepted.
std::optional<int> Count(const xml::Element& section) {
  const auto text = section.Attribute("n");
  if (!text) return std::nullopt;
  const auto count = RoundedInt16(ReadLeadingNumber(*text));
  if (!count || *count < 0) return std::nullopt;
  return count;
}

// Row i-1 belongs to element i: with a count of 3 and the second element absent, the middle row
// stays empty. An element that is there without its id or a readable limit fails the whole
// section.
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

// The attributes read here must all be present; pz must also have text, while na, rm, ex, des and
// rl may be empty. mtype goes through WholeNumber instead of the lenient reader the other numbers
// use.
std::optional<MatchDef> ReadMatch(const xml::Element& item, std::span<const catalog::GoodsItem> goods) {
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

// "g:1000" gives 1000金币. Unlike in prizes, a zero amount is shown and goods carry no unit. The
// first malformed item ends the text, keeping what came before.
std::string EntryFeeText(std::string_view ex, std::span<const catalog::GoodsItem> goods) {
  std::string text;
  if (ex.empty()) return text;
  ForEachField(ex, ';', [&](std::string_view field) {
    const auto item = KeyAndAmount(TrimBlanks(field));
    if (!item) return false;
    const auto [key, amount] = *item;
    if (key == "g") {
      AppendPiece(text, std::string(amount) + std::string(kGold));
    } else if (const catalog::GoodsItem* found = FindGoods(goods, key)) {
      AppendPiece(text, std::string(amount) + found->na);
    }
    return true;
  });
  return text;
}

PrizeTable MakePrizeTable(std::string_view pz, std::span<const catalog::GoodsItem> goods) {
  PrizeTable table;
  ForEachField(pz, '|', [&](std::string_view group) {
    PrizeRow row;
    const bool more = FillPrizeRow(group, goods, row);
    // A row that got no rank was never reached; one that did shows, even when its prize ends the list.
    if (!row.rank.empty()) table.push_back(std::move(row));
    // A full table stops the split, so groups beyond the ninth row are not parsed.
    return more && table.size() < kMaxPrizeRows;
  });
  return table;
}

MatchConfig ReadMatchConfig(std::string_view bytes, std::span<const catalog::GoodsItem> goods) {
  MatchConfig config;
  const xml::Document document = xml::ReadDocument(bytes);
  const xml::Element root = document.Root();
  if (!root) return config;
  if (const xml::Element section = root.Child("room_chip")) {
    // A broken section leaves roomChips empty and ends the read with ok false, before any
    // tournament is looked at.
    config.roomChips = ReadRoomChips(section);
    if (!config.roomChips) return config;
  }
  const xml::Element section = root.Child("matchinfo");
  // Without a tournament section, ok stays false but stake limits already read are still returned.
  if (!section) return config;
  const auto count = Count(section);
  if (!count) {
    config.roomChips.reset();
    return config;
  }
  // Collected apart from config, so a failure part way hands over no partial list.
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
  // A count of 0 is well formed yet leaves ok false.
  config.ok = !matches.empty();
  config.matches = std::move(matches);
  return config;
}

}  // namespace match
