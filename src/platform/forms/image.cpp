#include "platform/forms/image.h"

#include <QPainter>
#include <memory>
#include <utility>

#include "platform/forms/container.h"

namespace forms {
namespace {

// Qt greys the picture of a disabled label; a disabled image only stops taking input. A picture
// given to be painted when needed is painted as the label is first shown or drawn, or its picture
// read.
class PictureLabel final : public QLabel {
 public:
  using QLabel::QLabel;

  QPixmap picture() {
    if (paintPicture_) setPixmap(std::exchange(paintPicture_, nullptr)());
    return pixmap();
  }
  void setPicture(const QPixmap& picture) {
    paintPicture_ = nullptr;
    setPixmap(picture);
  }
  // Copies of the image share the one painting.
  void setPictureWhenNeeded(std::function<QPixmap()> paint) {
    setPixmap(QPixmap());
    paintPicture_ = [painted = std::make_shared<QPixmap>(), paint = std::move(paint)] {
      if (paint && painted->isNull()) *painted = paint();
      return *painted;
    };
    update();
  }
  const std::function<QPixmap()>& pendingPicture() const { return paintPicture_; }

 protected:
  void showEvent(QShowEvent* event) override {
    picture();
    QLabel::showEvent(event);
  }

  void paintEvent(QPaintEvent* event) override {
    const QPixmap picture = this->picture();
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

 private:
  std::function<QPixmap()> paintPicture_;
};

PictureLabel* LabelOf(QWidget* widget) {
  return static_cast<PictureLabel*>(widget);
}

}  // namespace

Image::Image(Container& parent) : Control(&parent, new PictureLabel(parent.Surface())) {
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
  return LabelOf(widget())->picture();
}

void Image::SetPicture(const QPixmap& picture) {
  LabelOf(widget())->setPicture(picture);
  if (!Stretch) FitToPicture();
}

void Image::SetPictureWhenNeeded(QSize size, std::function<QPixmap()> paint) {
  if (!Stretch) {
    Width = size.width() * OuterUnitsPerPixel();
    Height = size.height() * OuterUnitsPerPixel();
  }
  LabelOf(widget())->setPictureWhenNeeded(std::move(paint));
}

void Image::FitToPicture() {
  const QPixmap picture = label()->pixmap();
  if (picture.isNull()) return;
  Width = picture.width() * OuterUnitsPerPixel();
  Height = picture.height() * OuterUnitsPerPixel();
}

void Image::CopyFrom(const Image& other) {
  Stretch = other.Stretch;
  const std::function<QPixmap()> pending = LabelOf(other.widget())->pendingPicture();
  if (!pending) Picture = other.Picture;
  Control::CopyFrom(other);  // after the picture, so the template's size wins over the picture's
  // A picture still to be painted is shared: the copy paints it once it is shown, as its template.
  if (pending) LabelOf(widget())->setPictureWhenNeeded(pending);
}

}  // namespace forms
