#include "platform/forms/image.h"

#include <QPainter>

#include "platform/forms/container.h"

namespace forms {
namespace {

// Qt greys the picture of a disabled label; a disabled image only stops taking input.
class PictureLabel final : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override {
    const QPixmap picture = pixmap();
    if (isEnabled() || picture.isNull()) {
      QLabel::paintEvent(event);
      return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (hasScaledContents()) {
      painter.drawPixmap(contentsRect(), picture);
    } else {
      painter.drawPixmap(contentsRect().topLeft(), picture);
    }
  }
};

}  // namespace

Image::Image(Container& parent)
    : Control(&parent, new PictureLabel(parent.Surface()), Input::Taken, Layer::Container) {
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
