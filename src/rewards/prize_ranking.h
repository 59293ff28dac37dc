#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "protocol/goods_messages.h"
#include "rewards/catalog/goods_catalog.h"

// The prize ranking's two tables: nine rows of the highest keys, and three slots that keep, by
// record kind, records that dropped out of the rows' visible part; the popup's last rows show them.
namespace rewards {

inline constexpr std::size_t kPrizeRankRows = 9;
inline constexpr std::size_t kPrizeRankSlots = 3;

struct PrizeRankTables {
  std::array<protocol::PrizeRankRecord, kPrizeRankRows> PrizeRankRows{};    // rows 1..9 as 0..8
  std::array<protocol::PrizeRankRecord, kPrizeRankSlots> PrizeRankSlots{};  // slots 1..3 as 0..2
  std::size_t prizeRankSlotCount = 0;  // slots holding a record
};

// Merges one record: a new key goes to its place in the rows, moving the rows below it down; what
// leaves the visible rows, or a record below them all, is offered to the slots.
void AddPrizeRankingRecord(PrizeRankTables& tables, const protocol::PrizeRankRecord& rec);
// The record the popup shows in row r (1..9), or none: the rows end at the first empty one, and the
// last rows show the slots.
const protocol::PrizeRankRecord* ShownPrizeRankRecord(const PrizeRankTables& tables, std::size_t r);

// The goods of a record: name, count and unit of each item the catalogue knows, each with a space.
std::string FormatPrizeItems(std::span<const protocol::PrizeRankItem> items, std::span<const GoodsItem> goods);
// A win's time as "MM-DD hh:mm" at UTC+8.
std::string PrizeRankTimeText(std::int32_t time);

}  // namespace rewards
