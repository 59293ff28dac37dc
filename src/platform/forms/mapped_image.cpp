#include "platform/forms/mapped_image.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace forms {
namespace {

// Below this a picture is a few dozen pages: mapping them one by one costs little.
constexpr std::size_t kFewestBytes = 256 * 1024;
constexpr std::size_t kHugePage = 2 * 1024 * 1024;

struct Mapping {
  void* start;
  std::size_t length;
};

// Maps length bytes on a huge-page boundary, so the kernel may back them with huge pages.
Mapping MapAligned(std::size_t length) {
  const std::size_t reserved = length + kHugePage;
  void* raw = mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return {nullptr, 0};
  const auto base = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = (base + kHugePage - 1) & ~(kHugePage - 1);
  if (aligned > base) munmap(raw, aligned - base);
  const std::size_t tail = base + reserved - (aligned + length);
  if (tail > 0) munmap(reinterpret_cast<void*>(aligned + length), tail);
  return {reinterpret_cast<void*>(aligned), length};
}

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
  const std::size_t length = (bytes + kHugePage - 1) & ~(kHugePage - 1);
  const Mapping mapping = MapAligned(length);
  if (!mapping.start) return QImage(size, format);
  madvise(mapping.start, length, MADV_HUGEPAGE);
  madvise(mapping.start, length, MADV_POPULATE_WRITE);  // the kernel may refuse: pages fault as before
  return QImage(static_cast<uchar*>(mapping.start), size.width(), size.height(), bytesPerLine, format,
                Unmap, new Mapping(mapping));
}

}  // namespace forms
