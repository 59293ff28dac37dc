#pragma once

#include <cstdint>

namespace server {

// The one-hot bit of a seat index 0..4, as frames name seats.
inline std::uint8_t SeatBit(int seat) {
  return static_cast<std::uint8_t>(1 << seat);
}

}  // namespace server
