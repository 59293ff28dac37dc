// PNG through libpng, which Qt's own reader maps as well, held to the picture's bounds: every
// ancillary chunk (texts, colour profiles, EXIF, private chunks) goes libpng's way of a chunk it is
// told to ignore, so none is inflated or kept, and each is counted as it passes.
#include <png.h>

#include <cstring>

#include "platform/picture/bounded_formats.h"

namespace platform {
namespace {

// The most bytes of ancillary chunks a picture may carry, all of them together. Colour profiles and
// texts of pictures made for a page take a few kilobytes.
constexpr png_uint_32 kMostAncillaryBytes = 64 * 1024;

struct PngInput {
  const QByteArray& bytes;
  qsizetype at = 0;
  png_uint_32 ancillaryBytes = 0;
};

// A read past the end is an error of the picture, as a file cut short.
void ReadInput(png_structp png, png_bytep out, size_t count) {
  auto* input = static_cast<PngInput*>(png_get_io_ptr(png));
  if (count > size_t(input->bytes.size() - input->at)) png_error(png, "cut short");
  std::memcpy(out, input->bytes.constData() + input->at, count);
  input->at += qsizetype(count);
}

// Every chunk libpng ignores comes here once read: an ancillary one is counted and dropped, a
// critical one no reader knows refuses the picture, as libpng's own handling would.
int CountIgnoredChunk(png_structp png, png_unknown_chunkp chunk) {
  auto* input = static_cast<PngInput*>(png_get_user_chunk_ptr(png));
  const bool critical = (chunk->name[0] & 0x20) == 0;
  if (critical) return -1;
  input->ancillaryBytes += png_uint_32(chunk->size);  // each no larger than the picture's bytes
  return input->ancillaryBytes > kMostAncillaryBytes ? -1 : 1;
}

[[noreturn]] void Fail(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void IgnoreWarning(png_structp, png_const_charp) {}

// Reads the header and, when its size keeps to the bounds, the pixels into result.picture. An error
// of libpng jumps back here, so nothing in this frame has a destructor to skip.
bool ReadPng(png_structp png, png_infop info, const PictureBounds& bounds, BoundedPicture& result) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_read_info(png, info);  // every chunk before the image data, each ancillary one counted and dropped
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  if (width == 0 || height == 0 || qint64(width) * height > bounds.maxPixels) return false;
  result.pixelsTried = qint64(width) * height;

  const png_byte colour = png_get_color_type(png, info);
  const bool alpha = (colour & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  png_set_expand(png);  // palettes, grey under 8 bits and transparency become 8-bit channels
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  png_set_bgr(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);  // the byte order of QImage's 32-bit formats here
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != size_t(width) * 4) return false;

  result.picture = QImage(int(width), int(height), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (result.picture.isNull()) return false;
  for (int pass = 0; pass < passes; ++pass) {
    for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, result.picture.scanLine(int(y)), nullptr);
  }
  return true;  // what follows the image data is never read
}

}  // namespace

BoundedPicture DecodeBoundedPng(const QByteArray& bytes, const PictureBounds& bounds) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, IgnoreWarning);
  if (png == nullptr) return {};
  png_infop info = png_create_info_struct(png);
  PngInput input{.bytes = bytes};
  BoundedPicture result;
  if (info != nullptr) {
    png_set_read_fn(png, &input, ReadInput);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);  // every ancillary chunk but tRNS
    // Each is read whole to be counted; no chunk is longer than the picture's bytes, and libpng
    // allocates none longer: a longer length is a lie, skipped to the end of the bytes, which fails.
    png_set_read_user_chunk_fn(png, &input, CountIgnoredChunk);
    png_set_chunk_malloc_max(png, png_alloc_size_t(bytes.size()));
    if (!ReadPng(png, info, bounds, result)) result.picture = QImage();
  }
  png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
  return result;
}

}  // namespace platform
