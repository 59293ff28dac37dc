// JPEG through libjpeg, held to the picture's bounds: the size is read from the frame header before
// anything is decoded, and a progress monitor stops a file of more scans than any encoder writes, as
// libjpeg-turbo's own tools limit scans. Markers the decode needs not, EXIF and colour profiles among
// them, are skipped unread. A picture drawn smaller than it is decodes at one of libjpeg's coarser
// scales, which costs a fraction of the whole.
#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>  // after <cstdio>, whose FILE it uses

#include "platform/picture/bounded_formats.h"

namespace platform {
namespace {

// Encoders write ten scans or so for a progressive picture, a few tens at most when they search for
// the smallest file; each scan of a large picture is a pass over all its blocks.
constexpr int kMostScans = 64;

struct JpegErrors {
  jpeg_error_mgr manager;  // first: libjpeg hands back a pointer to it
  std::jmp_buf escape;
};

[[noreturn]] void Escape(j_common_ptr jpeg) {
  std::longjmp(reinterpret_cast<JpegErrors*>(jpeg->err)->escape, 1);
}
void Quiet(j_common_ptr) {}

void StopPastMostScans(j_common_ptr jpeg) {
  if (reinterpret_cast<j_decompress_ptr>(jpeg)->input_scan_number > kMostScans) Escape(jpeg);
}

// Qt's reading of CMYK, which takes it as Adobe writes it, inverted: from C, M, Y, K bytes in place
// to the blue, green, red and filler bytes of a 32-bit pixel.
void CmykToRgb(uchar* row, int width) {
  for (uchar* pixel = row; pixel < row + std::ptrdiff_t(width) * 4; pixel += 4) {
    const int k = pixel[3];
    const uchar red = uchar(pixel[0] * k / 255);
    const uchar green = uchar(pixel[1] * k / 255);
    pixel[0] = uchar(pixel[2] * k / 255);
    pixel[1] = green;
    pixel[2] = red;
    pixel[3] = 0xFF;
  }
}

// libjpeg's coarsest scale, down to 1/8, that still gives at least the pixels the picture is drawn
// with: the decode then skips the detail the scaling down would drop.
unsigned CoarsestScale(JDIMENSION width, JDIMENSION height, QSize drawnWithin) {
  const QSize drawn = DrawnSize(QSize(int(width), int(height)), drawnWithin);
  unsigned denominator = 8;
  while (denominator > 1 && ((width + denominator - 1) / denominator < unsigned(drawn.width()) ||
                             (height + denominator - 1) / denominator < unsigned(drawn.height()))) {
    denominator /= 2;
  }
  return denominator;
}

// Reads the header and, when its size keeps to the bounds, the pixels into result.picture, at the
// coarsest scale its drawn size allows. An error of libjpeg jumps back here, so nothing in this
// frame has a destructor to skip.
bool ReadJpeg(jpeg_decompress_struct& jpeg, JpegErrors& errors, jpeg_progress_mgr& progress,
              const QByteArray& bytes, const PictureBounds& bounds, BoundedPicture& result) {
  if (setjmp(errors.escape) != 0) return false;
  jpeg_create_decompress(&jpeg);
  jpeg.progress = &progress;
  jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&jpeg, TRUE);
  const qint64 pixels = qint64(jpeg.image_width) * jpeg.image_height;
  if (pixels == 0 || pixels > bounds.maxPixels) return false;
  const bool cmyk = jpeg.jpeg_color_space == JCS_CMYK || jpeg.jpeg_color_space == JCS_YCCK;
  if (jpeg.num_components != (cmyk ? 4 : jpeg.jpeg_color_space == JCS_GRAYSCALE ? 1 : 3)) return false;
  result.pixelsTried = pixels;

  jpeg.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRX;
  jpeg.scale_num = 1;
  jpeg.scale_denom = CoarsestScale(jpeg.image_width, jpeg.image_height, bounds.drawnWithin);
  // A progressive picture's coefficients take 2 bytes a pixel for each of its components, at most 4.
  jpeg.mem->max_memory_to_use = long(pixels * 8 + (1 << 20));
  jpeg_start_decompress(&jpeg);  // a picture of many scans reads them all here
  const unsigned scaled = jpeg.scale_denom;
  if (jpeg.output_width != (jpeg.image_width + scaled - 1) / scaled ||
      jpeg.output_height != (jpeg.image_height + scaled - 1) / scaled || jpeg.output_components != 4) {
    return false;
  }
  result.picture = QImage(int(jpeg.output_width), int(jpeg.output_height), QImage::Format_RGB32);
  if (result.picture.isNull()) return false;
  while (jpeg.output_scanline < jpeg.output_height) {
    const int y = int(jpeg.output_scanline);
    JSAMPROW row = result.picture.scanLine(y);
    if (jpeg_read_scanlines(&jpeg, &row, 1) != 1) return false;
    if (cmyk) CmykToRgb(row, int(jpeg.output_width));
  }
  return true;  // what follows the last row is never read
}

}  // namespace

BoundedPicture DecodeBoundedJpeg(const QByteArray& bytes, const PictureBounds& bounds) {
  jpeg_decompress_struct jpeg{};
  JpegErrors errors{};
  jpeg.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = Escape;
  errors.manager.output_message = Quiet;
  jpeg_progress_mgr progress{};
  progress.progress_monitor = StopPastMostScans;
  BoundedPicture result;
  if (!ReadJpeg(jpeg, errors, progress, bytes, bounds, result)) result.picture = QImage();
  jpeg_destroy_decompress(&jpeg);
  return result;
}

}  // namespace platform
