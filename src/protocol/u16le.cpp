/*
 * Stores 0x1234 as 0x34 followed by 0x12.
 */
#include "protocol/u16le.h"

namespace protocol {

std::uint16_t U16le(const CommandFrame& frame, std::size_t at) {
  // Tests the second byte's place, so a number half inside the frame counts as outside.
  if (at + 1 >= kFrameSize) return 0;
  return static_cast<std::uint16_t>(frame.u8(at) | frame.u8(at + 1) << 8);
}

void SetU16le(CommandFrame& frame, std::size_t at, std::uint16_t value) {
  if (at + 1 >= kFrameSize) return;
  frame.setU8(at, static_cast<std::uint8_t>(value & 0xFF));
  frame.setU8(at + 1, static_cast<std::uint8_t>(value >> 8));
}

}  // namespace protocol
