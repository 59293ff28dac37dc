#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "controls/gif/frame_pixels.h"
#include "controls/gif/gif_stream.h"

namespace gif {

// A picture ready to draw: premultiplied ARGB pixels (0 = transparent) and where it lies on the
// canvas.
struct ShownPicture {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::span<const std::uint32_t> argb;  // width x height, row after row
};

// A loaded GIF stream: its frames decoded once, each kept as raw colour indexes, and the composition
// of the frame on show.
// Frames are numbered from 1.
class Animation {
 public:
  // Parses the stream, checks its sizes against the limits, and decodes frame 1 (every frame when
  // allAtOnce). False when the stream is not a usable GIF; nothing is then loaded.
  bool Load(std::span<const std::uint8_t> bytes, bool allAtOnce);
  // Decodes the frames the first call left, from the same stream.
  void BuildRemaining(std::span<const std::uint8_t> bytes);
  bool BuildPending() const { return built_ < FrameCount(); }

  int FrameCount() const { return static_cast<int>(frames_.size()); }
  const GifFrameInfo& Frame(int number) const { return frames_[number - 1]; }
  int CanvasWidth() const { return canvasWidth_; }
  int CanvasHeight() const { return canvasHeight_; }
  int Loops() const { return loops_; }
  FrameArea Pixels(int number) const {
    const GifFrameInfo& f = Frame(number);
    return {pixels_.data() + offsets_[number - 1], f.width, f.width, f.height};
  }

  // Makes frame `number` the one on show (0 shows nothing; a frame not built yet is not shown). On a canvas
  // each frame is drawn over what the frames before it left once disposed of, and frame 1 starts from an
  // empty canvas.
  void Show(int number);
  const ShownPicture& Shown() const { return shown_; }

  // Mirrors every frame and its place to `style` (bit 0 left to right, bit 1 top to bottom) and
  // composes the frame on show anew.
  void Mirror(int style);

  // A complete one-image GIF of the frame's pixels and palette.
  std::vector<std::uint8_t> EncodeFrame(int number) const;

 private:
  struct SavedArea {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
  };

  void BuildFrame(std::span<const std::uint8_t> bytes, int number);
  std::array<std::uint32_t, 256> Colours(const GifFrameInfo& frame) const;
  void Dispose(int number);
  void DrawOnCanvas(int number);
  void RenderAlone(int number);

  std::vector<GifFrameInfo> frames_;
  std::vector<GifBlockSpan> spans_;
  std::vector<Palette> palettes_;
  std::vector<std::size_t> offsets_;  // where each frame's pixels start
  int canvasWidth_ = 0;
  int canvasHeight_ = 0;
  int loops_ = 0;
  int built_ = 0;
  int mirror_ = 0;
  // Frames are composed on a canvas (with a transparency mask), or each is drawn alone.
  bool hasCanvas_ = false;
  bool hasMask_ = false;
  Indexes pixels_;
  Argb canvas_;
  std::vector<std::uint32_t> alone_;  // the frame on show when there is no canvas
  SavedArea saved_;
  int shownFrame_ = 0;
  ShownPicture shown_;
};

}  // namespace gif
