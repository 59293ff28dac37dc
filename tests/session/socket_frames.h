#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "protocol/command_frame.h"
#include "support/fake_socket.h"

// The frames the client wrote to the fake socket since the last call, whole frames only.
inline std::vector<protocol::CommandFrame> TakeSentFrames(FakeSocket& socket) {
  const std::vector<std::uint8_t> sent = socket.TakeSent();
  std::vector<protocol::CommandFrame> frames;
  for (std::size_t at = 0; at + protocol::kFrameSize <= sent.size(); at += protocol::kFrameSize) {
    frames.emplace_back(
        std::span<const std::uint8_t, protocol::kFrameSize>(sent.data() + at, protocol::kFrameSize));
  }
  return frames;
}

// Frames back to back, as the server sends them.
inline std::vector<std::uint8_t> FrameBytes(std::initializer_list<protocol::CommandFrame> frames) {
  std::vector<std::uint8_t> bytes;
  for (const auto& f : frames) bytes.insert(bytes.end(), f.data().begin(), f.data().end());
  return bytes;
}
