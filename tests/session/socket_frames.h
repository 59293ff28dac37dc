#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "session/command_frame.h"
#include "support/fake_socket.h"

// The frames the client wrote to the fake socket since the last call, whole frames only.
inline std::vector<session::CommandFrame> TakeSentFrames(FakeSocket& socket) {
  const std::vector<std::uint8_t> sent = socket.TakeSent();
  std::vector<session::CommandFrame> frames;
  for (std::size_t at = 0; at + session::kFrameSize <= sent.size(); at += session::kFrameSize) {
    frames.emplace_back(
        std::span<const std::uint8_t, session::kFrameSize>(sent.data() + at, session::kFrameSize));
  }
  return frames;
}

// Frames back to back, as the server sends them.
inline std::vector<std::uint8_t> FrameBytes(std::initializer_list<session::CommandFrame> frames) {
  std::vector<std::uint8_t> bytes;
  for (const auto& f : frames) bytes.insert(bytes.end(), f.data().begin(), f.data().end());
  return bytes;
}
