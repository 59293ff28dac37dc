#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace platform {

// A window message as it travels between windows: number, wParam and lParam.
struct WindowMessage {
  uint32_t message = 0;
  uint32_t wParam = 0;
  uint32_t lParam = 0;
  bool operator==(const WindowMessage&) const = default;
};

constexpr uint32_t kWmSysCommand = 0x112;
constexpr uint32_t kScRestore = 0xF120;
constexpr uint32_t kScMinimize = 0xF020;

// On the wire a message is three 32-bit little-endian numbers; the answer to a sent message is
// one 32-bit little-endian number.
constexpr size_t kWindowMessageSize = 12;
constexpr size_t kWindowAnswerSize = 4;

std::array<uint8_t, kWindowMessageSize> EncodeWindowMessage(const WindowMessage& message);
WindowMessage DecodeWindowMessage(std::span<const uint8_t, kWindowMessageSize> bytes);
std::array<uint8_t, kWindowAnswerSize> EncodeWindowAnswer(int32_t result);
int32_t DecodeWindowAnswer(std::span<const uint8_t, kWindowAnswerSize> bytes);

}  // namespace platform
