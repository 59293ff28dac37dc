#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "controls/gif/gif_stream.h"

namespace gif {

// Every frame's raw colour indexes side by side, top rows aligned: a frame's real colours are
// applied only when it is drawn, from its own palette.
struct FrameStrip {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // row after row, top row first

  std::uint8_t* Row(int y) { return pixels.data() + std::size_t(y) * width; }
  const std::uint8_t* Row(int y) const { return pixels.data() + std::size_t(y) * width; }
};

// Decodes frame `index` of the parsed stream into the strip at x = offset. A frame whose data does
// not decode is left as it was decoded up to the fault (index 0 beyond).
void DecodeFrameIntoStrip(std::span<const std::uint8_t> bytes, const GifBlockSpan& span,
                          const GifFrameInfo& frame, int offset, FrameStrip& strip);

// Mirrors a frame's area of the strip in place: bit 0 left to right, bit 1 top to bottom.
void FlipFrameArea(FrameStrip& strip, int offset, int width, int height, int flip);

}  // namespace gif
