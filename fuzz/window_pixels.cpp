/*
 * Collects, without copying, the memory of the images behind the visible top-level windows; each
 * span points into Qt's own image and holds only while that image does.
 */
#include "window_pixels.h"

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QWidget>

namespace fuzz {

std::vector<std::span<const std::uint8_t>> ShownWindowPixels() {
  std::vector<std::span<const std::uint8_t>> pixels;
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    QBackingStore* const store = window->isVisible() ? window->backingStore() : nullptr;
    const auto* const image = store != nullptr ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
    // Hidden windows and stores that do not paint into a QImage arrive here as null.
    if (image == nullptr || image->isNull()) continue;
    pixels.emplace_back(image->constBits(), static_cast<std::size_t>(image->sizeInBytes()));
  }
  return pixels;
}

}  // namespace fuzz
