#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

namespace art {

// Encodes equally sized frames as GIF data: one frame gives a still picture, more frames an
// endlessly looping animation that shows each frame for delayCs hundredths of a second.
// Pixels below half opacity become transparent. Returns empty data when encoding fails.
QByteArray EncodeGif(const std::vector<QImage>& frames, int delayCs = 10);

}  // namespace art
