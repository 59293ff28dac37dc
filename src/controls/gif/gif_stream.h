#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace gif {

// Fixed limits on what a stream may ask for; every size taken from a file is checked against them
// before anything is allocated.
constexpr int kMaxFrames = 32767;  // the frame count is a 16-bit signed number
constexpr int kMaxCanvasSide = 8192;
constexpr std::int64_t kMaxCanvasPixels = 16 * 1024 * 1024;
constexpr std::int64_t kMaxStripPixels = 128 * 1024 * 1024;

// One frame as the stream describes it. Positions are offsets into the stream bytes.
struct GifFrameInfo {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int delay = 0;        // ms; 0 without a Graphic Control Extension
  int paletteSlot = 0;  // 0 the global table, k the k-th local table
  int start = 0;        // offset of the frame's Graphic Control Extension, else of its image separator
  std::uint8_t transparentIndex = 0;
  bool transparent = false;
  std::uint8_t disposal = 0;  // 0..3
};

// Where a frame's image blocks lie: from the image separator through the data's terminator.
struct GifBlockSpan {
  int start = 0;
  int length = 0;
};

// A colour table: colour i as 0x00RRGGBB; entries past count are black.
struct Palette {
  std::array<std::uint32_t, 256> colors{};
  int count = 0;
};

struct ParsedGif {
  std::vector<GifFrameInfo> frames;
  std::vector<GifBlockSpan> spans;
  std::vector<Palette> palettes;  // slot 0 is the global table (empty when the stream has none)
  int canvasWidth = 0;            // the union of the frames, not the logical screen
  int canvasHeight = 0;
  int loops = 0;  // 0 = endless
};

// Walks the block structure of a GIF87a or GIF89a stream without decoding pixels. A stream that is
// not a GIF, has an image without any colour table, or has no usable frame gives no frames; a
// stream cut short keeps the frames completed before the cut.
ParsedGif ParseGifBlocks(std::span<const std::uint8_t> bytes);

// Whether the stream starts with a GIF signature, in any letter case.
bool HasGifSignature(std::span<const std::uint8_t> bytes);

}  // namespace gif
