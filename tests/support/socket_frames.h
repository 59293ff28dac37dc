#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "protocol/command_frame.h"

// Frames back to back, as the server sends them.
inline std::vector<std::uint8_t> FrameBytes(std::initializer_list<protocol::CommandFrame> frames) {
  std::vector<std::uint8_t> bytes;
  for (const auto& f : frames) bytes.insert(bytes.end(), f.data().begin(), f.data().end());
  return bytes;
}
