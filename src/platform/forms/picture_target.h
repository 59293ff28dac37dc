#pragma once

#include <QPixmap>

#include "platform/forms/property.h"

namespace forms {

// Every control with a Picture property; the picture loaders take one of these. An empty QPixmap
// is no picture.
class PictureTarget {
  virtual QPixmap GetPicture() const = 0;
  virtual void SetPicture(const QPixmap& picture) = 0;

 public:
  Property<PictureTarget, QPixmap, &PictureTarget::GetPicture, &PictureTarget::SetPicture> Picture{*this};

 protected:
  PictureTarget() = default;
  ~PictureTarget() = default;
};

}  // namespace forms
