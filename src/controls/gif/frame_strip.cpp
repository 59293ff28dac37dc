/*
 * Decodes a frame into a buffer of its own, copies it row by row into its columns of the shared
 * strip, and mirrors it there in place. The caller must have sized the strip so that offset +
 * width fits its width and the frame's rows fit its height.
 */
#include "controls/gif/frame_strip.h"

#include <algorithm>
#include <cstring>

#include "controls/gif/lzw_decoder.h"

namespace gif {

void DecodeFrameIntoStrip(std::span<const std::uint8_t> bytes, const GifBlockSpan& span,
                          const GifFrameInfo& frame, int offset, FrameStrip& strip) {
  if (frame.width <= 0 || frame.height <= 0) return;
  const auto blocks = bytes.subspan(span.start, span.length);
  if (blocks.size() < 11) return;
  // Separator, four words of position and size, the packed byte, a local table, the code size.
  const std::uint8_t packed = blocks[9];
  std::size_t dataAt = 10;
  // A packed byte of 0x81 gives 3 << 2 = 12 table bytes, so the code size lies at 22.
  if (packed & 0x80) dataAt += 3u << ((packed & 7) + 1);
  if (dataAt >= blocks.size()) return;
  const int minCodeSize = blocks[dataAt];
  // DecodeLzw writes rows back to back, while the strip's rows lie strip.width apart.
  std::vector<std::uint8_t> indexes(std::size_t(frame.width) * frame.height);
  DecodeLzw(blocks.subspan(dataAt + 1), minCodeSize, frame.width, frame.height, packed & 0x40, indexes);
  for (int y = 0; y < frame.height; ++y) {
    std::memcpy(strip.Row(y) + offset, indexes.data() + std::size_t(y) * frame.width, frame.width);
  }
}

void FlipFrameArea(FrameStrip& strip, int offset, int width, int height, int flip) {
  if (flip & 1) {
    for (int y = 0; y < height; ++y) std::reverse(strip.Row(y) + offset, strip.Row(y) + offset + width);
  }
  if (flip & 2) {
    // With 5 rows, 0 and 4 swap, then 1 and 3; row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
      std::swap_ranges(strip.Row(y) + offset, strip.Row(y) + offset + width,
                       strip.Row(height - 1 - y) + offset);
    }
  }
}

}  // namespace gif
