#include "controls/gif/frame_pixels.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <new>

#include "controls/gif/lzw_decoder.h"

namespace gif {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

}  // namespace

void* AllocateFrameBuffer(std::size_t bytes) {
  void* buffer = ::operator new(bytes);
  // The whole huge pages inside the buffer; a refusal leaves ordinary pages, which serve as well.
  const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(buffer);
  const std::uintptr_t first = (start + kHugePage - 1) / kHugePage * kHugePage;
  const std::uintptr_t end = (start + bytes) / kHugePage * kHugePage;
  if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
  return buffer;
}

void FreeFrameBuffer(void* buffer) noexcept { ::operator delete(buffer); }

void DecodeFrame(std::span<const std::uint8_t> bytes, const GifBlockSpan& span, const GifFrameInfo& frame,
                 std::span<std::uint8_t> out) {
  const auto blocks = bytes.subspan(span.start, span.length);
  // Separator, four words of position and size, the packed byte, a local table, the code size.
  const std::uint8_t packed = blocks.size() > 9 ? blocks[9] : 0;
  const std::size_t dataAt = 10 + ((packed & 0x80) ? 3u << ((packed & 7) + 1) : 0);
  if (dataAt >= blocks.size()) {
    std::ranges::fill(out, 0);
    return;
  }
  DecodeLzw(blocks.subspan(dataAt + 1), blocks[dataAt], frame.width, frame.height, packed & 0x40, out);
}

void FlipFrame(std::uint8_t* pixels, int width, int height, int flip) {
  const auto row = [&](int y) { return pixels + std::size_t(y) * width; };
  if (flip & 1) {
    for (int y = 0; y < height; ++y) std::reverse(row(y), row(y) + width);
  }
  if (flip & 2) {
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y) + width, row(height - 1 - y));
  }
}

}  // namespace gif
