/*
 * Parses the input as a GIF and aborts if the result breaks a bound, then loads, shows and mirrors
 * the animation when it is small enough. The input's own last byte and size choose the loading
 * mode and the mirroring, so no bytes are set apart for options. Frame 1 is encoded at the end and
 * must decode to the same indexes.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "controls/gif/animation.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

// What the parser hands on must stay inside the stream and the canvas.
void RequireSoundParse(const gif::ParsedGif& gif, std::size_t size) {
  Require(gif.frames.size() == gif.spans.size());
  Require(gif.frames.size() <= std::size_t(gif::kMaxFrames));
  for (std::size_t i = 0; i < gif.frames.size(); ++i) {
    const gif::GifFrameInfo& f = gif.frames[i];
    // The sign is tested before the cast: a start of -1 with a length of 1 would wrap round to 0
    // and pass.
    Require(gif.spans[i].start >= 0 && std::size_t(gif.spans[i].start) + gif.spans[i].length <= size);
    Require(f.paletteSlot >= 0 && std::size_t(f.paletteSlot) < gif.palettes.size());
    Require(f.left + f.width <= gif.canvasWidth && f.top + f.height <= gif.canvasHeight);
    Require(f.disposal <= 3);
  }
}

// Small enough to decode many inputs a second; the limits themselves are plain comparisons.
bool SmallEnough(const gif::ParsedGif& gif) {
  std::int64_t framePixels = 0;
  for (const auto& f : gif.frames) framePixels += std::int64_t{f.width} * f.height;
  // A canvas of 1024 by 1024 just passes, and so do four frames of that size together.
  return std::int64_t{gif.canvasWidth} * gif.canvasHeight <= (1 << 20) && framePixels <= (1 << 22);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const gif::ParsedGif parsed = gif::ParseGifBlocks(bytes);
  RequireSoundParse(parsed, size);
  if (!SmallEnough(parsed)) return 0;

  gif::Animation a;
  // An empty input has no last byte to read.
  const bool allAtOnce = size > 0 && (data[size - 1] & 1);
  if (!a.Load(bytes, allAtOnce)) return 0;
  a.BuildRemaining(bytes);
  const int shown = std::min(a.FrameCount(), 40);
  for (int n = 1; n <= shown; ++n) {
    a.Show(n);
    Require(a.Shown().argb.size() == std::size_t(a.Shown().width) * a.Shown().height);
  }
  a.Mirror(size % 4);
  a.Show(1);

  // The encoder's output of a frame decodes back to the same indexes.
  const gif::GifFrameInfo& f = a.Frame(1);
  if (f.width == 0 || f.height == 0) return 0;
  const std::vector<std::uint8_t> encoded = a.EncodeFrame(1);
  gif::Animation again;
  // A refused input is fine above, but the encoder's own output must load.
  Require(again.Load(encoded, true));
  for (int y = 0; y < f.height; ++y) {
    const std::uint8_t* want = a.Pixels(1).Row(y);
    Require(std::equal(want, want + f.width, again.Pixels(1).Row(y)));
  }
  return 0;
}
