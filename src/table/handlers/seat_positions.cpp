/*
 * Turns seat bits or a login name into table positions, in ascending order of seat bit or of
 * record index.
 */
#include "table/handlers/seat_positions.h"

#include "resources/seat_bits.h"

namespace table {


std::vector<int> PositionsOfSeatBits(std::uint8_t seatBits, std::uint8_t ownSeatBit) {
  std::vector<int> positions;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    // With seatBits 5, seats 0 and 2 match, so bits 1 and 4 are converted.
    const auto bit = static_cast<std::uint8_t>(1 << seat);
    if (seatBits & bit) positions.push_back(SeatPosition(bit, ownSeatBit));
  }
  return positions;
}

std::vector<int> PositionsOf(const std::array<SeatRecord, kSeatCount>& Seats, std::string_view loginName,
                             int from) {
  std::vector<int> positions;
  // Without this, an empty login name would match each record whose name is empty.
  if (loginName.empty()) return positions;
  for (int i = from; i < kSeatCount; ++i) {
    if (Seats[i].name == loginName) positions.push_back(i);
  }
  return positions;
}

}  // namespace table
