#pragma once

#include <QImage>

#include "platform/forms/picture_target.h"
#include "resources/picture_loader.h"

// Whether the target shows the picture resource id of the type "GIF".
inline bool ShowsPicture(resources::PictureState& pictures, const forms::PictureTarget& target, int id) {
  const QImage shown = target.Picture.value().toImage();
  return !shown.isNull() && shown == resources::LoadResPictureObject(pictures, id, "GIF").toImage();
}
