/*
 * Loads a parsed GIF into one buffer of colour indexes, decodes its frames now or later, and
 * mirrors them in place. Load must come first, as it fixes the offsets, palettes and surfaces the
 * rest relies on. built_ counts the decoded frames from the front, so frame 1 can be shown while
 * the others wait.
 */
#include "controls/gif/animation.h"

#include <algorithm>

#include "controls/gif/frame_encoder.h"

namespace gif {

namespace {

struct SurfacePlan {
  bool canvas = false;
  bool mask = false;
};

// A canvas remembers what earlier frames left; it is needless when one frame is all there is or
// every frame is cleared after it is shown.
SurfacePlan PlanSurfaces(const ParsedGif& gif) {
  const auto& frames = gif.frames;
  const bool allCleared = std::ranges::all_of(frames, [](const GifFrameInfo& f) { return f.disposal == 2; });
  if (frames.size() == 1 || allCleared) return {};
  const bool anyDisposal =
      std::ranges::any_of(frames, [](const GifFrameInfo& f) { return f.disposal == 2 || f.disposal == 3; });
  const bool anyTransparent =
      std::ranges::any_of(frames, [](const GifFrameInfo& f) { return f.transparent; });
  const GifFrameInfo& first = frames.front();
  const bool firstCoversCanvas = first.width == gif.canvasWidth && first.height == gif.canvasHeight;
  // A mask is needed when a canvas pixel may be left without a colour. A full-size opaque first
  // frame, followed by transparent ones with no disposal 2 or 3, needs none.
  return {true, anyDisposal || first.transparent || (anyTransparent && !firstCoversCanvas)};
}

bool WithinLimits(const ParsedGif& gif, std::int64_t framePixels) {
  const std::int64_t canvasPixels = std::int64_t{gif.canvasWidth} * gif.canvasHeight;
  return gif.canvasWidth > 0 && gif.canvasHeight > 0 && gif.canvasWidth <= kMaxCanvasSide &&
         gif.canvasHeight <= kMaxCanvasSide && canvasPixels <= kMaxCanvasPixels &&
         framePixels <= kMaxStripPixels;
}

}  // namespace

bool Animation::Load(std::span<const std::uint8_t> bytes, bool allAtOnce) {
  *this = Animation();
  ParsedGif gif = ParseGifBlocks(bytes);
  if (gif.frames.empty()) return false;
  std::int64_t framePixels = 0;
  std::vector<std::size_t> offsets;
  // Offsets are running totals: frames of 10x10, 4x5 and 8x8 start at 0, 100 and 120, with 184
  // pixels in all.
  for (const GifFrameInfo& f : gif.frames) {
    offsets.push_back(std::size_t(framePixels));
    framePixels += std::int64_t{f.width} * f.height;
  }
  if (!WithinLimits(gif, framePixels)) return false;

  const SurfacePlan plan = PlanSurfaces(gif);
  frames_ = std::move(gif.frames);
  spans_ = std::move(gif.spans);
  palettes_ = std::move(gif.palettes);
  offsets_ = std::move(offsets);
  canvasWidth_ = gif.canvasWidth;
  canvasHeight_ = gif.canvasHeight;
  loops_ = gif.loops;
  hasCanvas_ = plan.canvas;
  hasMask_ = plan.mask;
  pixels_.resize(std::size_t(framePixels));
  if (hasCanvas_) canvas_.assign(std::size_t(canvasWidth_) * canvasHeight_, 0);

  BuildFrame(bytes, 1);
  built_ = 1;
  if (allAtOnce) BuildRemaining(bytes);
  return true;
}

void Animation::BuildRemaining(std::span<const std::uint8_t> bytes) {
  // The bytes must be the stream given to Load, because spans_ was taken from it.
  for (; built_ < FrameCount(); ++built_) BuildFrame(bytes, built_ + 1);
}

void Animation::BuildFrame(std::span<const std::uint8_t> bytes, int number) {
  const GifFrameInfo& f = Frame(number);
  std::uint8_t* out = pixels_.data() + offsets_[number - 1];
  gif::DecodeFrame(bytes, spans_[number - 1], f, {out, std::size_t(f.width) * f.height});
  // Frames decoded after a Mirror call are flipped here to match the earlier ones.
  FlipFrame(out, f.width, f.height, mirror_);
}

void Animation::Mirror(int style) {
  // Only the difference is applied: going from style 1 to 2 gives 3, which undoes left to right
  // and adds top to bottom.
  const int flip = (style ^ mirror_) & 3;
  mirror_ = style & 3;
  if (flip == 0) return;
  for (int n = 1; n <= FrameCount(); ++n) {
    GifFrameInfo& f = frames_[n - 1];
    if (n <= built_) FlipFrame(pixels_.data() + offsets_[n - 1], f.width, f.height, flip);
    // On a canvas 100 wide, left 10 with width 30 becomes left 60; flipping again gives 10.
    if (flip & 1) f.left = canvasWidth_ - (f.left + f.width);
    if (flip & 2) f.top = canvasHeight_ - (f.top + f.height);
  }
  // The canvas holds what the frames up to the one on show left; it is composed again mirrored.
  const int showing = shownFrame_;
  // Show returns at once for the frame already on show, so the 0 forces it to start again from
  // frame 1.
  shownFrame_ = 0;
  Show(showing);
}

std::vector<std::uint8_t> Animation::EncodeFrame(int number) const {
  const GifFrameInfo& f = Frame(number);
  return EncodeFrameAsGif(Pixels(number), palettes_[f.paletteSlot], f.transparent, f.transparentIndex);
}

}  // namespace gif
