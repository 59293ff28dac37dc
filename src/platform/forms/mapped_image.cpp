#include "platform/forms/mapped_image.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstddef>

namespace forms {
namespace {

// Below this a picture is a few dozen pages: mapping them one by one costs little.
constexpr std::size_t kFewestBytes = 256 * 1024;
constexpr std::size_t kPage = 4096;

struct Mapping {
  void* start;
  std::size_t length;
};

void Unmap(void* mapping) {
  auto* m = static_cast<Mapping*>(mapping);
  munmap(m->start, m->length);
  delete m;
}

}  // namespace

QImage ImageMappedAtOnce(QSize size, QImage::Format format) {
  const qsizetype bitsPerPixel = QImage::toPixelFormat(format).bitsPerPixel();
  const qsizetype bytesPerLine = ((qsizetype(size.width()) * bitsPerPixel + 31) / 32) * 4;
  const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(std::max(size.height(), 0));
  if (size.isEmpty() || bytes < kFewestBytes) return QImage(size, format);
  const std::size_t length = (bytes + kPage - 1) & ~(kPage - 1);
  void* start = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (start == MAP_FAILED) return QImage(size, format);
  // Every page in one call; a kernel that refuses leaves them to fault as drawing writes them.
  madvise(start, length, MADV_POPULATE_WRITE);
  return QImage(static_cast<uchar*>(start), size.width(), size.height(), bytesPerLine, format, Unmap,
                new Mapping{start, length});
}

}  // namespace forms
