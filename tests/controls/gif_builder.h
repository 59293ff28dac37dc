#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Writes GIF streams for the tests, independently of the code under test: pixels go out as
// 9-bit literal codes with a clear code before the table would widen (unless a frame asks to be
// compressed).
namespace testgif {

struct Frame {
  int left = 0;
  int top = 0;
  int width = 1;
  int height = 1;
  std::vector<std::uint8_t> pixels;         // width x height colour indexes, top row first
  std::vector<std::uint32_t> localPalette;  // 0xRRGGBB; empty: the frame uses the global table
  std::optional<int> delayCs;               // with a value the frame gets a Graphic Control Extension
  int disposal = 0;
  std::optional<std::uint8_t> transparentIndex;
  bool interlaced = false;
  bool compressed = false;  // LZW-compressed by the encoder under test (not interlaced), for benchmarks
};

struct Stream {
  std::string signature = "GIF89a";
  int screenWidth = 0;  // 0: the union of the frames
  int screenHeight = 0;
  std::vector<std::uint32_t> globalPalette;  // empty: no global table
  std::optional<int> loops;                  // with a value a NETSCAPE2.0 extension is written
  std::vector<Frame> frames;
};

std::vector<std::uint8_t> Write(const Stream& stream);

// A frame of one colour index.
Frame Filled(int width, int height, std::uint8_t index);

// A palette of n distinct colours.
std::vector<std::uint32_t> Colours(int n);

}  // namespace testgif
