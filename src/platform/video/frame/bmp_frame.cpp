/*
 * Reads and builds BMP headers byte by byte, lowest byte first, so alignment and the machine's
 * byte order play no part. CheckBmpFrame gives up at the first header field that does not fit and
 * decodes no pixels. Bmp24Header and Bmp24Stride supply the header and row length to the
 * EncodeBmp24 template, through which SyntheticFrame paints its picture. Checking and encoding
 * share Stride, so both agree on row padding.
 */
#include "platform/video/frame/bmp_frame.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::size_t kInfoHeaderBytes = 40;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kBitFields = 3;

// The readers check no bounds. CheckBmpFrame makes sure of 54 bytes first, and its furthest read
// covers bytes 46 to 49.
std::uint32_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at] | b[at + 1] << 8);
}
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return U16(b, at) | U16(b, at + 2) << 16;
}
std::int32_t I32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::int32_t>(U32(b, at));
}

void PutU16(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void PutU32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  PutU16(b, at, v & 0xFFFF);
  PutU16(b, at + 2, v >> 16);
}

// Rows are padded to whole groups of four bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32
// * 4 = 16 bytes.
std::uint64_t Stride(std::uint64_t width, std::uint32_t bits) { return (width * bits + 31) / 32 * 4; }

}  // namespace

std::optional<BmpFrameSize> CheckBmpFrame(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kFileHeaderBytes + kInfoHeaderBytes || bytes.size() > kMaxFrameBytes) return std::nullopt;
  if (bytes[0] != 'B' || bytes[1] != 'M' || U32(bytes, 2) != bytes.size()) return std::nullopt;
  // Held in 64 bits so that the sums below cannot wrap, even for fields near the 32-bit limit.
  const std::uint64_t pixelsAt = U32(bytes, 10);
  const std::uint64_t infoBytes = U32(bytes, 14);
  if (infoBytes < kInfoHeaderBytes || kFileHeaderBytes + infoBytes > pixelsAt) return std::nullopt;

  const std::int64_t width = I32(bytes, 18);
  const std::int64_t signedHeight = I32(bytes, 22);
  // A negative height marks rows stored from the top down. Negating in 64 bits also holds for the
  // lowest 32-bit value.
  const std::int64_t height = signedHeight < 0 ? -signedHeight : signedHeight;
  if (width < 1 || width > kMaxFrameSide || height < 1 || height > kMaxFrameSide) return std::nullopt;
  if (U16(bytes, 26) != 1) return std::nullopt;  // planes

  const std::uint32_t bits = U16(bytes, 28);
  const std::uint32_t compression = U32(bytes, 30);
  constexpr std::array<std::uint32_t, 6> kBits{1, 4, 8, 16, 24, 32};
  if (std::find(kBits.begin(), kBits.end(), bits) == kBits.end()) return std::nullopt;
  const bool fieldsAllowed = bits == 16 || bits == 32;
  if (compression != kUncompressed && !(compression == kBitFields && fieldsAllowed)) return std::nullopt;

  // The colour table (or the bit masks of a short header) lies between the headers and the pixels.
  const std::uint64_t tableEntries = bits <= 8 ? (U32(bytes, 46) != 0 ? U32(bytes, 46) : 1u << bits) : 0;
  // A stored count of 0 has become the full table, 256 entries at 8 bits; a larger count than the
  // pixels can index is refused.
  if (bits <= 8 && tableEntries > (1u << bits)) return std::nullopt;
  // Three four-byte masks follow a 40-byte header, so the pixels then start at byte 66 or later.
  const std::uint64_t masks = compression == kBitFields && infoBytes == kInfoHeaderBytes ? 12 : 0;
  if (kFileHeaderBytes + infoBytes + masks + 4 * tableEntries > pixelsAt) return std::nullopt;
  if (pixelsAt + Stride(width, bits) * height > bytes.size()) return std::nullopt;
  return BmpFrameSize{static_cast<int>(width), static_cast<int>(height)};
}

namespace detail {

std::size_t Bmp24Stride(int width) { return Stride(width, 24); }

// Returns only the 54 header bytes, whose count EncodeBmp24 uses as the pixel offset, while the
// size field already covers the rows: 2 by 2 pixels give 54 + 2 * 8 = 70. The positive height
// matches the bottom-up order in which EncodeBmp24 stores them.
std::vector<std::uint8_t> Bmp24Header(int width, int height) {
  const std::size_t headers = kFileHeaderBytes + kInfoHeaderBytes;
  const std::size_t total = headers + Bmp24Stride(width) * static_cast<std::size_t>(height);
  std::vector<std::uint8_t> b(headers, 0);
  b[0] = 'B';
  b[1] = 'M';
  PutU32(b, 2, static_cast<std::uint32_t>(total));
  PutU32(b, 10, static_cast<std::uint32_t>(headers));
  PutU32(b, 14, kInfoHeaderBytes);
  PutU32(b, 18, static_cast<std::uint32_t>(width));
  PutU32(b, 22, static_cast<std::uint32_t>(height));
  PutU16(b, 26, 1);
  PutU16(b, 28, 24);
  PutU32(b, 34, static_cast<std::uint32_t>(total - headers));
  return b;
}

}  // namespace detail

std::vector<std::uint8_t> SyntheticFrame(int width, int height, int n) {
  constexpr std::array<std::uint32_t, 6> kBars{0xC0C0C0, 0xC0C000, 0x00C0C0, 0x00C000, 0xC000C0, 0x0000C0};
  // The white bar moves four columns per step and wraps: at width 160, n = 41 gives 164 % 160 = 4.
  const int moving = width > 0 ? (n * 4) % width : 0;
  return EncodeBmp24(width, height, [&](int x, int y) -> std::uint32_t {
    if (x >= moving && x < moving + 6) return 0xFFFFFF;
    if (y >= height * 3 / 4) return 0x202020;
    // As x stays below width, the index stays below 6: at width 160, x = 159 gives 954 / 160 = 5.
    return kBars[static_cast<std::size_t>(x) * kBars.size() / static_cast<std::size_t>(width)];
  });
}

}  // namespace platform
