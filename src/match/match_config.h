#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/goods_catalog.h"

// The tournament configuration file: the tournaments the client can show and the stake limit of each
// room class. Texts are UTF-8.
namespace match {

// One rank of a prize table: the rank label, the prize text and the jade amount (empty: no jade).
struct PrizeRow {
  std::string rank{};
  std::string prize{};
  std::string jade{};
  bool operator==(const PrizeRow&) const = default;
};
using PrizeTable = std::vector<PrizeRow>;
// The prize lines the detail panel has room for below its note: a prize table keeps no more ranks.
inline constexpr std::size_t kMaxPrizeRows = 9;

// One tournament.
struct MatchDef {
  std::int32_t MId = 0;
  std::string MName{};
  std::string ex{};      // the entry fee as written
  std::string exText{};  // the entry fee as shown
  std::int32_t utl = 0;  // the player limit shows as utl-ut
  std::int32_t ut = 0;
  std::string des{};  // the note of the detail
  std::string rl{};   // the rules text
  std::string pz{};   // the prize list as written
  match::PrizeTable PrizeTable{};
  std::int16_t mtype = 0;
  std::string rm{};  // the remaining-time line of the detail
};

// One stake-limit row: the room class as written ("other" for the default) and its limit.
struct RoomChip {
  std::string key{};
  std::int32_t limit = 0;
  bool operator==(const RoomChip&) const = default;
};

struct MatchConfig {
  bool ok = false;               // the tournament list was read
  std::vector<MatchDef> matches;  // AllMatch 1..n as 0..n-1; empty unless ok
  // The stake-limit rows when the file has them and is well formed; absent leaves the rows in place.
  std::optional<std::vector<RoomChip>> roomChips;
};

// Reads a configuration file's bytes; entry fees and prizes name goods by the catalogue. A file outside the format (a missing count, item or attribute,
// a non-numeric type, an empty prize list, a negative count, a number too large for its field) reads
// as nothing: not ok, and no stake-limit rows.
MatchConfig ReadMatchConfig(std::string_view bytes, std::span<const catalog::GoodsItem> goods);

// The display text of an entry-fee list and the prize table of a prize list: one row for each
// group the list fills before it ends, at most kMaxPrizeRows.
std::string EntryFeeText(std::string_view ex, std::span<const catalog::GoodsItem> goods);
PrizeTable MakePrizeTable(std::string_view pz, std::span<const catalog::GoodsItem> goods);

}  // namespace match
