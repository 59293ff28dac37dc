#pragma once

// The input of the table fuzzer, read by the target and written by its seed writer.
//
//   settings   1 byte: bit 0 lays the table out at the small scale; with bit 1 set the web server
//              refuses every request; bits 2 and 3 say where the client starts (table_server_frames.h):
//              0 as the start leaves it, 2 late in the first hand, 1 and 3 seated after its login
//   then frames, each:
//   selector   1 byte: with bit 7 clear the command is kTableCodes[selector % its size], so most
//              mutations stay on commands the client handles; with bit 7 set it is selector & 0x7F
//   ticks      1 byte: 50 ms ticks of the main loop once the frame has arrived
//   length     2 bytes, least significant first: how many frame bytes follow, from byte 4 on
//   bytes      the frame from byte 4; bytes past them and bytes 0..2 are zero
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "protocol/command_frame.h"

namespace fuzz::table_input {

inline constexpr std::uint8_t kSmallScaleBit = 1;        // settings
inline constexpr std::uint8_t kRefusedRequestsBit = 2;  // settings
inline constexpr std::uint8_t kStartBits = 3 << 2;      // settings
inline constexpr std::uint8_t kSeatedStart = 1 << 2;
inline constexpr std::uint8_t kLateInHandStart = 2 << 2;
inline constexpr std::size_t kBodyAt = protocol::kCommandCodeAt + 1;
inline constexpr std::size_t kMaxBody = protocol::kFrameSize - kBodyAt;
inline constexpr std::uint8_t kRawCode = 0x80;

// The server commands with a handler of their own: the table's, the chat's, the login and reconnect
// answers, the plug-in's, the match table's seat scores, the tournament's and the goods and prizes'.
// The codes nothing handles come through bit 7.
inline constexpr std::array<std::uint8_t, 40> kTableCodes = {
    1,  3,  4,  6,  9,  13, 16, 18, 19, 20, 21, 22, 23, 29, 44, 45, 46, 47, 72, 73,
    74, 75, 77, 78, 79, 80, 81, 82, 83, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95};

inline std::uint8_t CodeOf(std::uint8_t selector) {
  if (selector & kRawCode) return selector & ~kRawCode;
  return kTableCodes[selector % kTableCodes.size()];
}

inline std::uint8_t SelectorOf(std::uint8_t code) {
  const auto* at = std::find(kTableCodes.begin(), kTableCodes.end(), code);
  if (at != kTableCodes.end()) return static_cast<std::uint8_t>(std::distance(kTableCodes.begin(), at));
  return static_cast<std::uint8_t>(kRawCode | code);
}

// Appends the frame with the ticks that follow it, its body cut after its last byte that is not zero.
inline void AppendFrame(std::vector<std::uint8_t>& input, const protocol::CommandFrame& frame,
                        std::uint8_t ticks) {
  const auto bytes = frame.data();
  std::size_t end = protocol::kFrameSize;
  while (end > kBodyAt && bytes[end - 1] == 0) --end;
  const std::size_t length = end - kBodyAt;
  input.push_back(SelectorOf(bytes[protocol::kCommandCodeAt]));
  input.push_back(ticks);
  input.push_back(static_cast<std::uint8_t>(length & 0xFF));
  input.push_back(static_cast<std::uint8_t>(length >> 8));
  input.insert(input.end(), bytes.begin() + kBodyAt, bytes.begin() + end);
}

}  // namespace fuzz::table_input
