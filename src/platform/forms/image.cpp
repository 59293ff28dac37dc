#include "platform/forms/image.h"

#include "platform/forms/container.h"

namespace forms {

Image::Image(Container& parent) : Control(&parent, new QLabel(parent.Surface())) {
  label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

bool Image::GetStretch() const {
  return label()->hasScaledContents();
}

void Image::SetStretch(const bool& stretch) {
  label()->setScaledContents(stretch);
  if (!stretch) FitToPicture();
}

QPixmap Image::GetPicture() const {
  return label()->pixmap();
}

void Image::SetPicture(const QPixmap& picture) {
  label()->setPixmap(picture);
  if (!Stretch) FitToPicture();
}

void Image::FitToPicture() {
  const QPixmap picture = label()->pixmap();
  if (picture.isNull()) return;
  Width = picture.width() * OuterUnitsPerPixel();
  Height = picture.height() * OuterUnitsPerPixel();
}

void Image::CopyFrom(const Image& other) {
  Stretch = other.Stretch;
  Picture = other.Picture;
  Control::CopyFrom(other);  // after the picture, so the template's size wins over the picture's
}

}  // namespace forms
