/*
 * Turns window messages and their answers into fixed-size little-endian bytes and back, whatever
 * the machine's own byte order.
 */
#include "platform/hall/window_message.h"

namespace platform {
namespace {

// The lowest byte goes first: 0x112 is written as 12 01 00 00.
void PutU32(uint8_t* out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(value >> (8 * i));
}

// Each byte is widened to unsigned before its shift; as a promoted int, 0x80 shifted by 24 would
// reach the sign bit.
uint32_t GetU32(const uint8_t* in) {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(in[i]) << (8 * i);
  return value;
}

}  // namespace

std::array<uint8_t, kWindowMessageSize> EncodeWindowMessage(const WindowMessage& message) {
  std::array<uint8_t, kWindowMessageSize> bytes{};
  PutU32(&bytes[0], message.message);
  PutU32(&bytes[4], message.wParam);
  PutU32(&bytes[8], message.lParam);
  return bytes;
}

WindowMessage DecodeWindowMessage(std::span<const uint8_t, kWindowMessageSize> bytes) {
  return {GetU32(&bytes[0]), GetU32(&bytes[4]), GetU32(&bytes[8])};
}

// A negative result keeps its bit pattern: -2 travels as FE FF FF FF.
std::array<uint8_t, kWindowAnswerSize> EncodeWindowAnswer(int32_t result) {
  std::array<uint8_t, kWindowAnswerSize> bytes{};
  PutU32(bytes.data(), static_cast<uint32_t>(result));
  return bytes;
}

int32_t DecodeWindowAnswer(std::span<const uint8_t, kWindowAnswerSize> bytes) {
  return static_cast<int32_t>(GetU32(bytes.data()));
}

}  // namespace platform
