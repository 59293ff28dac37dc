/*
 * Converts between raw bytes and protocol frames, copying in both directions.
 */
#include "support/frame_bytes.h"

#include <span>

std::vector<protocol::CommandFrame> FramesIn(const std::vector<std::uint8_t>& bytes) {
  std::vector<protocol::CommandFrame> frames;
  // An incomplete frame at the end is left out: two and a half frames of bytes give two frames.
  for (std::size_t at = 0; at + protocol::kFrameSize <= bytes.size(); at += protocol::kFrameSize) {
    frames.emplace_back(
        std::span<const std::uint8_t, protocol::kFrameSize>(bytes.data() + at, protocol::kFrameSize));
  }
  return frames;
}

std::vector<std::uint8_t> BytesOf(const protocol::CommandFrame& frame) {
  return {frame.data().begin(), frame.data().end()};
}
