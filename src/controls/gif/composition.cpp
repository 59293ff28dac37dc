#include <algorithm>
#include <array>
#include <cstring>

#include "controls/gif/animation.h"

namespace gif {

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000;

}  // namespace

// The opaque colour of every index in the frame's palette.
std::array<std::uint32_t, 256> Animation::Colours(const GifFrameInfo& frame) const {
  std::array<std::uint32_t, 256> colours = palettes_[frame.paletteSlot].colors;
  for (std::uint32_t& c : colours) c |= kOpaque;
  return colours;
}

void Animation::Show(int number) {
  if (number == shownFrame_ || number > built_) return;
  if (number == 0) {
    shownFrame_ = 0;
    shown_ = {};
    return;
  }
  if (!hasCanvas_) {
    RenderAlone(number);
    shownFrame_ = number;
    return;
  }
  // The canvas holds what every frame before left: a jump composes the frames in between.
  const int from = shownFrame_ == 0 || number < shownFrame_ ? 1 : shownFrame_ + 1;
  for (int n = from; n <= number; ++n) {
    if (shownFrame_ != 0 && n != 1) Dispose(shownFrame_);
    DrawOnCanvas(n);
    shownFrame_ = n;
  }
  shown_ = {0, 0, canvasWidth_, canvasHeight_, canvas_};
}

// What a frame leaves behind once the next one comes: disposal 2 clears its area, 3 restores what
// was under it.
void Animation::Dispose(int number) {
  const GifFrameInfo& f = Frame(number);
  if (f.disposal == 2) {
    const std::uint32_t cleared = hasMask_ ? 0 : kOpaque;
    for (int y = f.top; y < f.top + f.height; ++y) {
      std::fill_n(canvas_.data() + std::size_t(y) * canvasWidth_ + f.left, f.width, cleared);
    }
  } else if (f.disposal == 3 && !saved_.pixels.empty()) {
    for (int y = 0; y < saved_.height; ++y) {
      std::memcpy(canvas_.data() + std::size_t(saved_.top + y) * canvasWidth_ + saved_.left,
                  saved_.pixels.data() + std::size_t(y) * saved_.width, std::size_t(saved_.width) * 4);
    }
  }
}

void Animation::DrawOnCanvas(int number) {
  const GifFrameInfo& f = Frame(number);
  // Without a mask the canvas is opaque: what no frame covers stays black.
  if (number == 1) std::ranges::fill(canvas_, hasMask_ ? 0 : kOpaque);
  if (f.disposal == 3) {
    saved_ = {f.left, f.top, f.width, f.height, {}};
    saved_.pixels.resize(std::size_t(f.width) * f.height);
    for (int y = 0; y < f.height && f.width > 0; ++y) {
      std::memcpy(saved_.pixels.data() + std::size_t(y) * f.width,
                  canvas_.data() + std::size_t(f.top + y) * canvasWidth_ + f.left, std::size_t(f.width) * 4);
    }
  }
  const std::array<std::uint32_t, 256> colours = Colours(f);
  const FrameArea pixels = Pixels(number);
  for (int y = 0; y < f.height; ++y) {
    const std::uint8_t* from = pixels.Row(y);
    std::uint32_t* to = canvas_.data() + std::size_t(f.top + y) * canvasWidth_ + f.left;
    if (!f.transparent) {
      for (int x = 0; x < f.width; ++x) to[x] = colours[from[x]];
      continue;
    }
    for (int x = 0; x < f.width; ++x) {
      if (from[x] != f.transparentIndex) to[x] = colours[from[x]];
    }
  }
}

// Each frame gets its own palette's colours, whatever frame was drawn before it.
void Animation::RenderAlone(int number) {
  const GifFrameInfo& f = Frame(number);
  alone_.resize(std::size_t(f.width) * f.height);
  std::array<std::uint32_t, 256> colours = Colours(f);
  if (f.transparent) colours[f.transparentIndex] = 0;
  const FrameArea pixels = Pixels(number);
  for (int y = 0; y < f.height; ++y) {
    const std::uint8_t* from = pixels.Row(y);
    std::uint32_t* to = alone_.data() + std::size_t(y) * f.width;
    for (int x = 0; x < f.width; ++x) to[x] = colours[from[x]];
  }
  shown_ = {f.left, f.top, f.width, f.height, alone_};
}

}  // namespace gif
