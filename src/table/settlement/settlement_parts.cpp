/*
 * Gathers one settlement part per seat and marks the hand settled once the last seat's part is in.
 * CompletesWith foretells what Collect would return for the same part and changes nothing.
 */
#include "table/settlement/settlement_parts.h"

#include <algorithm>
#include <bit>

#include "table/seat_record.h"

namespace table {
namespace {

std::uint8_t SeatOf(const protocol::SettlementPart& part) {
  return part.seatBit & kSeatBitMask;
}

}  // namespace

bool SettlementParts::NamesOneSeat(const protocol::SettlementPart& part) {
  return std::has_single_bit(SeatOf(part));
}

bool SettlementParts::CompletesWith(const protocol::SettlementPart& part) const {
  if (settled_ || !NamesOneSeat(part)) return false;
  // A repeat replaces a stored part, so it adds nothing: with four of the five seats in, a repeat
  // gives 4 and a new seat 5.
  const bool repeated = std::ranges::any_of(parts_, [&](const auto& p) { return SeatOf(p) == SeatOf(part); });
  return Count() + (repeated ? 0 : 1) == kSeatCount;
}

bool SettlementParts::Collect(const protocol::SettlementPart& part) {
  if (settled_ || !NamesOneSeat(part)) return false;
  std::erase_if(parts_, [&](const auto& p) { return SeatOf(p) == SeatOf(part); });
  parts_.push_back(part);
  settled_ = Count() == kSeatCount;
  return settled_;
}

}  // namespace table
