/*
 * Turns a testgif::Stream into GIF bytes, written front to back in one pass once the screen size
 * is known. Values go out as given, without checks, so a test can describe streams a reader should
 * refuse. A frame's pixels must still hold width x height entries, since they are read by
 * position.
 */
#include "controls/gif_builder.h"

#include <algorithm>

#include "controls/gif/frame_encoder.h"

namespace testgif {

namespace {

void Word(std::vector<std::uint8_t>& out, int v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

// The size field of a colour table and the table padded to its power of two.
int TableBits(std::size_t colours) {
  // Finds the smallest table of 2 << bits entries that holds the colours: 5 colours give bits 2, a
  // table of 8. The field has three bits, so a palette may have at most 256 colours.
  int bits = 0;
  while ((2u << bits) < colours) ++bits;
  return bits;
}

void Table(std::vector<std::uint8_t>& out, const std::vector<std::uint32_t>& palette) {
  const std::size_t entries = 2u << TableBits(palette.size());
  for (std::size_t i = 0; i < entries; ++i) {
    const std::uint32_t c = i < palette.size() ? palette[i] : 0;
    out.insert(out.end(), {std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c)});
  }
}

std::vector<int> RowOrder(int height, bool interlaced) {
  std::vector<int> rows;
  if (!interlaced) {
    for (int y = 0; y < height; ++y) rows.push_back(y);
    return rows;
  }
  // Each pair is the first row and the step of one interlace pass. Ten rows come out as 0 8, then
  // 4, then 2 6, then 1 3 5 7 9.
  for (auto [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
    for (int y = first; y < height; y += step) rows.push_back(y);
  }
  return rows;
}

void CompressedData(std::vector<std::uint8_t>& out, const Frame& f) {
  // Rows go out top to bottom, so a compressed frame must not be marked interlaced.
  const std::vector<std::uint8_t> data =
      gif::EncodeLzwSubBlocks({f.pixels.data(), f.width, f.width, f.height});
  out.push_back(8);
  out.insert(out.end(), data.begin(), data.end());
}

void ImageData(std::vector<std::uint8_t>& out, const Frame& f) {
  if (f.compressed) return CompressedData(out, f);
  std::vector<int> codes{256};
  int sinceClear = 0;
  for (int y : RowOrder(f.height, f.interlaced)) {
    for (int x = 0; x < f.width; ++x) {
      // The first code after a clear adds no table entry and each later one adds one, from 258 up.
      // After 254 codes the table ends at 510, so this clear still takes 9 bits; one more pixel
      // would fill 511 and make the reader widen its codes.
      if (sinceClear == 254) {
        codes.push_back(256);
        sinceClear = 0;
      }
      codes.push_back(f.pixels[std::size_t(y) * f.width + x]);
      ++sinceClear;
    }
  }
  codes.push_back(257);
  std::vector<std::uint8_t> packed;
  std::uint32_t buffer = 0;
  int bits = 0;
  // Codes are packed lowest bit first. Clear code 256 gives byte 0x00 and leaves one set bit; a
  // pixel 5 after it makes 5 << 1 | 1, byte 0x0B.
  for (int code : codes) {
    buffer |= std::uint32_t(code) << bits;
    bits += 9;
    while (bits >= 8) {
      packed.push_back(std::uint8_t(buffer));
      buffer >>= 8;
      bits -= 8;
    }
  }
  if (bits > 0) packed.push_back(std::uint8_t(buffer));
  out.push_back(8);
  for (std::size_t i = 0; i < packed.size(); i += 255) {
    const std::size_t n = std::min<std::size_t>(255, packed.size() - i);
    out.push_back(std::uint8_t(n));
    out.insert(out.end(), packed.begin() + i, packed.begin() + i + n);
  }
  out.push_back(0);
}

}  // namespace

std::vector<std::uint8_t> Write(const Stream& s) {
  std::vector<std::uint8_t> out(s.signature.begin(), s.signature.end());
  int width = s.screenWidth, height = s.screenHeight;
  for (const Frame& f : s.frames) {
    if (s.screenWidth == 0) width = std::max(width, f.left + f.width);
    if (s.screenHeight == 0) height = std::max(height, f.top + f.height);
  }
  Word(out, width);
  Word(out, height);
  const bool global = !s.globalPalette.empty();
  out.push_back(global ? std::uint8_t(0xF0 | TableBits(s.globalPalette.size())) : 0x70);
  out.insert(out.end(), {0, 0});
  if (global) Table(out, s.globalPalette);
  if (s.loops) {
    out.insert(out.end(), {0x21, 0xFF, 11});
    for (char c : std::string("NETSCAPE2.0")) out.push_back(std::uint8_t(c));
    out.insert(out.end(), {3, 1});
    Word(out, *s.loops);
    out.push_back(0);
  }
  for (const Frame& f : s.frames) {
    // Disposal and transparent index travel in this extension, so they are lost unless delayCs has
    // a value; a delay of 0 counts as one.
    if (f.delayCs) {
      const int packed = (f.disposal & 7) << 2 | (f.transparentIndex ? 1 : 0);
      out.insert(out.end(), {0x21, 0xF9, 4, std::uint8_t(packed)});
      Word(out, *f.delayCs);
      out.insert(out.end(), {f.transparentIndex.value_or(0), 0});
    }
    out.push_back(0x2C);
    Word(out, f.left);
    Word(out, f.top);
    Word(out, f.width);
    Word(out, f.height);
    const bool local = !f.localPalette.empty();
    out.push_back(
        std::uint8_t((local ? 0x80 | TableBits(f.localPalette.size()) : 0) | (f.interlaced ? 0x40 : 0)));
    if (local) Table(out, f.localPalette);
    ImageData(out, f);
  }
  out.push_back(0x3B);
  return out;
}

Frame Filled(int width, int height, std::uint8_t index) {
  Frame f;
  f.width = width;
  f.height = height;
  f.pixels.assign(std::size_t(width) * height, index);
  return f;
}

std::vector<std::uint32_t> Colours(int n) {
  std::vector<std::uint32_t> c;
  // Blue is 255 - i, so the colours are distinct for n up to 256, the most this formula can take.
  // Colour 1 is 0x3062FE.
  for (int i = 0; i < n; ++i)
    c.push_back(std::uint32_t((i * 37 + 11) % 256) << 16 | ((i * 91 + 7) % 256) << 8 | (255 - i));
  return c;
}

}  // namespace testgif
