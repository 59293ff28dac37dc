#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

#include "controls/gif/animation.h"

// Qt's own GIF reader, as an independent decoder to compare against.
std::vector<QImage> ReadWithQt(const std::vector<std::uint8_t>& bytes);

// The picture on show as a canvas-sized image.
QImage ShownImage(const gif::Animation& a);

// Whether two images show the same: equal size, equal transparency, equal colour where opaque.
// Describes the first difference in `why`.
bool SamePicture(const QImage& ours, const QImage& theirs, std::string& why);
