#pragma once

#include <cstdint>

#include "resources/seat_bits.h"

namespace table {

// The screen position (0 the own seat, then counter-clockwise) of a seat bit from a frame. Only the
// low five bits count, so any byte gives a position 0..4.
constexpr int SeatPosition(std::uint8_t seatBit, std::uint8_t ownSeatBit) {
  const int seat = resources::SeatBitToIndex(seatBit & 31);
  const int own = resources::SeatBitToIndex(ownSeatBit & 31);
  return (seat + 5 - own) % 5;
}

}  // namespace table
