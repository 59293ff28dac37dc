#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "table/display/seat_position.h"
#include "table/seat_record.h"

namespace table {

// The positions of every seat bit set in seatBits, lowest bit first.
std::vector<int> PositionsOfSeatBits(std::uint8_t seatBits, std::uint8_t ownSeatBit);
// The positions from `from` to 4 seated under the login name; an empty name is nobody's.
std::vector<int> PositionsOf(const std::array<SeatRecord, kSeatCount>& Seats, std::string_view loginName,
                             int from);

}  // namespace table
