#pragma once

#include <cstdint>

namespace resources {

// The number of the highest set bit: the one-hot seat bits 1, 2, 4, 8, 16 give the seat numbers
// 0..4 and the suit bits 1, 2, 4, 8 the suit rows 0..3. 0, 1 and negative values give 0.
constexpr std::uint8_t SeatBitToIndex(std::int16_t x) {
  std::uint8_t halvings = 0;
  for (int v = x; v > 1; v /= 2) ++halvings;
  return halvings;
}

}  // namespace resources
