#pragma once

#include <QImage>
#include <vector>

namespace art {

// An indexed form of one or more equally sized frames: a shared palette of opaque colours and one
// index per pixel. Pixels below half opacity get the index `transparentIndex` (-1 when none is).
struct IndexedFrames {
  std::vector<QRgb> palette;
  std::vector<std::vector<uint8_t>> pixels;
  int transparentIndex = -1;
};

// Reduces the frames to at most 256 entries (one kept for transparency when needed). Colours are
// kept exactly when few enough, otherwise chosen by median cut. Deterministic: equal input gives
// equal output.
IndexedFrames QuantizeFrames(const std::vector<QImage>& frames);

}  // namespace art
