/*
 * Turns a list of images into GIF bytes with giflib. The frames are first reduced to one shared
 * palette, which becomes the global colour table, and are then written row by row through a
 * callback that appends to a byte array. The format fixes the order: screen descriptor, loop
 * extension, then each image after its control block, if it has one.
 */
#include "gif_encoder.h"

#include <gif_lib.h>

#include <memory>

#include "palette_quantizer.h"

namespace art {
namespace {

// UserData is the array passed to EGifOpen. giflib takes a result other than length as a failed
// write.
int WriteToBuffer(GifFileType* gif, const GifByteType* data, int length) {
  static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
  return length;
}

struct GifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    EGifCloseFile(gif, &error);
  }
};

struct MapFreer {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// The palette padded to the power of two that a GIF colour table needs.
std::unique_ptr<ColorMapObject, MapFreer> MakeColourMap(const std::vector<QRgb>& palette) {
  // A palette of 5 colours gets 8 entries, the last 3 black; an empty one gets 2.
  int size = 2;
  while (size < static_cast<int>(palette.size())) size *= 2;
  std::vector<GifColorType> colours(size, GifColorType{0, 0, 0});
  for (size_t i = 0; i < palette.size(); ++i) {
    colours[i] = GifColorType{GifByteType(qRed(palette[i])), GifByteType(qGreen(palette[i])),
                              GifByteType(qBlue(palette[i]))};
  }
  return std::unique_ptr<ColorMapObject, MapFreer>(GifMakeMapObject(size, colours.data()));
}

bool PutLoopExtension(GifFileType* gif) {
  static const char kApplication[] = "NETSCAPE2.0";
  static const GifByteType kLoopForever[] = {1, 0, 0};
  return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, 11, kApplication) == GIF_OK &&
         EGifPutExtensionBlock(gif, 3, kLoopForever) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool PutFrameControl(GifFileType* gif, bool animated, int delayCs, int transparentIndex) {
  GraphicsControlBlock gcb{};
  // Clearing the area after each frame keeps its pixels from showing through transparent parts of
  // the next.
  gcb.DisposalMode = animated ? DISPOSE_BACKGROUND : DISPOSAL_UNSPECIFIED;
  gcb.UserInputFlag = false;
  gcb.DelayTime = animated ? delayCs : 0;
  gcb.TransparentColor = transparentIndex;
  GifByteType bytes[4];
  const size_t length = EGifGCBToExtension(&gcb, bytes);
  return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), bytes) == GIF_OK;
}

}  // namespace

QByteArray EncodeGif(const std::vector<QImage>& frames, int delayCs) {
  if (frames.empty()) return {};
  const int width = frames.front().width(), height = frames.front().height();
  const IndexedFrames indexed = QuantizeFrames(frames);
  auto colourMap = MakeColourMap(indexed.palette);
  if (!colourMap) return {};

  // Declared before gif and so destroyed after it: on an early return the closer may still append
  // to this array.
  QByteArray out;
  int error = 0;
  std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&out, WriteToBuffer, &error));
  if (!gif) return {};
  // Must precede the screen descriptor, which writes the file header with the version in it.
  EGifSetGifVersion(gif.get(), true);
  if (EGifPutScreenDesc(gif.get(), width, height, 8, 0, colourMap.get()) != GIF_OK) return {};
  const bool animated = frames.size() > 1;
  if (animated && !PutLoopExtension(gif.get())) return {};
  for (const std::vector<uint8_t>& pixels : indexed.pixels) {
    if ((animated || indexed.transparentIndex >= 0) &&
        !PutFrameControl(gif.get(), animated, delayCs, indexed.transparentIndex)) {
      return {};
    }
    if (EGifPutImageDesc(gif.get(), 0, 0, width, height, false, nullptr) != GIF_OK) return {};
    std::vector<GifPixelType> line(width);
    for (int y = 0; y < height; ++y) {
      std::copy_n(pixels.begin() + size_t(y) * width, width, line.begin());
      if (EGifPutLine(gif.get(), line.data(), width) != GIF_OK) return {};
    }
  }
  // Closing writes the end marker, so out is complete only after it succeeds. The release keeps
  // GifCloser from closing a second time.
  if (EGifCloseFile(gif.release(), &error) != GIF_OK) return {};
  return out;
}

}  // namespace art
