#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// The frames of the camera and of the peers are whole BMP files. Both come from outside the
// program, so every frame is checked before it is shown, stored or saved.
struct BmpFrameSize {
  int width = 0;
  int height = 0;  // rows, whatever the order they are stored in
};

// Limits of a frame: far above any camera picture of the table, far below what could exhaust memory.
inline constexpr int kMaxFrameSide = 4096;
inline constexpr std::size_t kMaxFrameBytes = 32u << 20;

// The frame's size when the bytes are exactly one uncompressed BMP (1, 4, 8, 16, 24 or 32 bits a
// pixel; bit fields for 16 and 32) whose header agrees with the byte count and whose pixel rows
// all lie inside it; nothing otherwise.
std::optional<BmpFrameSize> CheckBmpFrame(std::span<const std::uint8_t> bytes);

// A 24-bit BMP of the given size (each side 1..kMaxFrameSide) painted by colourAt(x, y) as
// 0xRRGGBB, y counted from the top.
template <class ColourAt>
std::vector<std::uint8_t> EncodeBmp24(int width, int height, ColourAt colourAt);

// A test picture that changes with n: colour bars with a bar moving across them.
std::vector<std::uint8_t> SyntheticFrame(int width, int height, int n);

namespace detail {
std::vector<std::uint8_t> Bmp24Header(int width, int height);
std::size_t Bmp24Stride(int width);
}  // namespace detail

template <class ColourAt>
std::vector<std::uint8_t> EncodeBmp24(int width, int height, ColourAt colourAt) {
  std::vector<std::uint8_t> bytes = detail::Bmp24Header(width, height);
  const std::size_t stride = detail::Bmp24Stride(width);
  const std::size_t pixels = bytes.size();
  bytes.resize(pixels + stride * static_cast<std::size_t>(height), 0);
  for (int y = 0; y < height; ++y) {
    // Rows are stored from the bottom up.
    std::uint8_t* row = bytes.data() + pixels + stride * static_cast<std::size_t>(height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t rgb = colourAt(x, y);
      row[3 * x] = static_cast<std::uint8_t>(rgb);
      row[3 * x + 1] = static_cast<std::uint8_t>(rgb >> 8);
      row[3 * x + 2] = static_cast<std::uint8_t>(rgb >> 16);
    }
  }
  return bytes;
}

}  // namespace platform
