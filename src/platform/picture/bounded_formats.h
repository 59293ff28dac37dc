#pragma once

#include <QByteArray>

#include "platform/picture/bounded_picture.h"

// The decoders DecodeBoundedPicture hands a PNG or a JPEG to. Each reads the size from the header,
// decodes only a picture within the bounds, and gives 32-bit pixels: alpha where the picture has it.
// The PNG comes at its own size; the JPEG at libjpeg's coarsest scale that still covers its
// DrawnSize. DecodeBoundedPicture scales either the rest of the way.
namespace platform {

BoundedPicture DecodeBoundedPng(const QByteArray& bytes, const PictureBounds& bounds);
BoundedPicture DecodeBoundedJpeg(const QByteArray& bytes, const PictureBounds& bounds);

}  // namespace platform
