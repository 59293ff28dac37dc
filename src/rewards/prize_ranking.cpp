/*
 * Merges prize records into the ranking tables and turns them into what the popup prints. Records
 * stay sorted by descending key in the rows, and a key of 0 marks an empty place.
 * AddPrizeRankingRecord pushes displaced records towards the slots, and ShownPrizeRankRecord lays
 * the slots over the last rows when reading.
 */
#include "rewards/prize_ranking.h"

#include <chrono>
#include <cstdio>

namespace rewards {
namespace {

using protocol::PrizeRankRecord;

constexpr std::int64_t kShownZoneSeconds = 8 * 3600;

bool Filled(const PrizeRankRecord& record) { return record.key > 0; }

void OfferToSlots(PrizeRankTables& tables, const PrizeRankRecord& offered) {
  for (PrizeRankRecord& slot : tables.PrizeRankSlots) {
    if (slot.key == offered.key) return;
    // The first slot with a lower key is overwritten if it is empty or of the same kind; a record
    // of another kind is not evicted. If no slot fits, the offered record is dropped.
    if (slot.key < offered.key && (slot.kind == offered.kind || slot.key == 0)) {
      slot = offered;
      return;
    }
  }
}

bool Offerable(const PrizeRankRecord& record) {
  return record.kind != protocol::kNeverInSlots && Filled(record);
}

}  // namespace

void AddPrizeRankingRecord(PrizeRankTables& tables, const PrizeRankRecord& rec) {
  auto& rows = tables.PrizeRankRows;
  const std::size_t s = tables.prizeRankSlotCount;
  // The last row the popup shows from the table, 0-based; its record moves out of view.
  const std::size_t lastVisible = kPrizeRankRows - 1 - s;
  PrizeRankRecord candidate;
  bool handled = false;
  for (std::size_t r = 0; r < kPrizeRankRows && !handled; ++r) {
    // A known key changes nothing. A record with key 0 also ends here, at the first empty row.
    if (rows[r].key == rec.key) {
      handled = true;
    } else if (rows[r].key < rec.key) {
      // Runs from the bottom up so that each row is copied down before it is overwritten; empty
      // rows are not copied.
      for (std::size_t k = kPrizeRankRows - 1; k > r; --k) {
        if (!Filled(rows[k - 1])) continue;
        if (k == lastVisible) candidate = rows[k];
        rows[k] = rows[k - 1];
      }
      rows[r] = rec;
      handled = true;
    }
  }
  if (!handled) candidate = rec;
  if (!Offerable(candidate)) return;
  OfferToSlots(tables, candidate);
  tables.prizeRankSlotCount = 0;
  for (const PrizeRankRecord& slot : tables.PrizeRankSlots) tables.prizeRankSlotCount += Filled(slot);
  if (tables.prizeRankSlotCount > 0 && !handled) {
    // The first row now covered by a slot: with two slots filled this is rows[7], the popup's row
    // 8.
    const PrizeRankRecord& hidden = rows[kPrizeRankRows - tables.prizeRankSlotCount];
    if (Offerable(hidden)) OfferToSlots(tables, hidden);
  }
}

const PrizeRankRecord* ShownPrizeRankRecord(const PrizeRankTables& tables, std::size_t r) {
  if (r < 1 || r > kPrizeRankRows) return nullptr;
  for (std::size_t row = 1; row <= r; ++row) {
    if (tables.PrizeRankRows[row - 1].key < 1) return nullptr;
  }
  const std::size_t s = tables.prizeRankSlotCount;
  // With two slots filled, row 8 shows slot 0 and row 9 slot 1, while row 7 still comes from the
  // rows.
  if (r + s > kPrizeRankRows) return &tables.PrizeRankSlots[r + s - kPrizeRankRows - 1];
  return &tables.PrizeRankRows[r - 1];
}

std::string FormatPrizeItems(std::span<const protocol::PrizeRankItem> items,
                             std::span<const catalog::GoodsItem> goods) {
  std::string text;
  for (const protocol::PrizeRankItem& item : items) {
    // Id 0 is the catalogue's empty entry and names nothing.
    const std::int16_t index = item.id == 0 ? 0 : catalog::CatalogIndex(goods, item.id);
    if (index == 0) continue;
    // CatalogIndex counts from 1, so index 1 is goods[0].
    const catalog::GoodsItem& entry = goods[static_cast<std::size_t>(index - 1)];
    text += entry.na + std::to_string(item.count) + entry.un + " ";
  }
  return text;
}

std::string PrizeRankTimeText(std::int32_t time) {
  using namespace std::chrono;
  // The shift is added in 64 bits, so a time near the 32-bit limit cannot overflow. Time 0 prints
  // as "01-01 08:00".
  const sys_seconds shown{seconds{static_cast<std::int64_t>(time) + kShownZoneSeconds}};
  // floor rather than truncation keeps the clock part non-negative for times before 1970.
  const sys_days day = floor<days>(shown);
  const year_month_day date{day};
  const hh_mm_ss clock{shown - day};
  char text[32];
  std::snprintf(text, sizeof text, "%02u-%02u %02d:%02d", static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
                static_cast<int>(clock.minutes().count()));
  return text;
}

}  // namespace rewards
