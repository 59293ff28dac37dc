#include "platform/forms/image.h"

#include <QPainter>
#include <memory>
#include <optional>
#include <utility>

#include "platform/forms/container.h"
#include "platform/forms/drawn_picture.h"
#include "platform/forms/stacking.h"
#include "platform/forms/stretched_picture.h"

namespace forms {
namespace {

// Qt greys the picture of a disabled label; a disabled image only stops taking input. A picture
// given to be painted when needed is painted as the label is first shown or drawn, or its picture
// read; a drawn picture is drawn at each paint while the label has the picture's size; a named
// picture is drawn from its kept stretches while the label stretches it, made when read, and held
// once the label shows it otherwise. The label paints its picture itself, as Qt's label would, but
// takes a stretched one from the shared stretches instead of stretching each new picture anew.
class PictureLabel final : public DrawnLabel {
 public:
  using DrawnLabel::DrawnLabel;

  QPixmap picture() {
    if (named_) return named_->make();
    if (drawPicture_) return DrawnPicture(drawnSize_, drawPicture_);
    if (paintPicture_) hold(std::exchange(paintPicture_, nullptr)());
    return pixmap();
  }
  void setPicture(const QPixmap& picture) {
    paintPicture_ = nullptr;
    drawPicture_ = nullptr;
    hold(picture);
  }
  // Copies of the image share the one painting.
  void setPictureWhenNeeded(QSize size, std::function<QPixmap()> paint) {
    sharePainting(size, [painted = std::make_shared<QPixmap>(), paint = std::move(paint)] {
      if (paint && painted->isNull()) *painted = paint();
      return *painted;
    });
  }
  // The size of the picture held or still to be painted.
  QSize pictureSize() const {
    if (named_) return named_->size;
    return paintPicture_ ? paintedSize_ : pixmap().size();
  }
  void setPictureDrawn(QSize size, std::function<void(QPainter&)> draw) {
    paintPicture_ = nullptr;
    hold(QPixmap());
    drawnSize_ = size;
    drawPicture_ = std::move(draw);
  }
  void setPictureNamed(const NamedPicture& picture) {
    paintPicture_ = nullptr;
    drawPicture_ = nullptr;
    hold(QPixmap());
    named_ = picture;
  }
  // The picture still to be painted, drawn or made, to share with a copy; nothing once it is held.
  std::function<void(PictureLabel&)> pendingPicture() const {
    if (named_) return [named = *named_](PictureLabel& copy) { copy.setPictureNamed(named); };
    if (drawPicture_) {
      return [size = drawnSize_, draw = drawPicture_](PictureLabel& copy) { copy.setPictureDrawn(size, draw); };
    }
    if (paintPicture_) {
      return [size = paintedSize_, paint = paintPicture_](PictureLabel& copy) { copy.sharePainting(size, paint); };
    }
    return nullptr;
  }

 protected:
  void showEvent(QShowEvent* event) override {
    if (!named_) picture();
    QLabel::showEvent(event);
  }

  void paintEvent(QPaintEvent*) override {
    if (drawPicture_ && contentsRect().size() == drawnSize_) {
      QPainter painter(this);
      painter.translate(contentsRect().topLeft());
      drawPicture_(painter);
      return;
    }
    // Shown at another size, a drawn picture is held and scaled as any other.
    if (drawPicture_) hold(DrawnPicture(drawnSize_, std::exchange(drawPicture_, nullptr)));
    const QRect area = contentsRect();
    const bool stretching = isEnabled() && hasScaledContents();
    if (named_ && stretching) {
      if (area.isEmpty()) return;
      QPainter painter(this);
      stretched(*named_, 0, area.size()).DrawAt(painter, area.topLeft());
      return;
    }
    // Shown otherwise, a named picture is held as any other.
    if (named_) hold(named_->make());
    const QPixmap picture = this->picture();
    if (picture.isNull() || area.isEmpty()) return;
    QPainter painter(this);
    if (isEnabled()) {
      if (hasScaledContents()) {
        stretched(picture, picture.cacheKey(), area.size()).DrawAt(painter, area.topLeft());
      } else {
        painter.drawPixmap(area.topLeft(), picture);
      }
      return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (hasScaledContents()) {
      painter.drawPixmap(area, picture);
    } else {
      painter.drawPixmap(area.topLeft(), picture);
    }
  }

 private:
  void sharePainting(QSize size, std::function<QPixmap()> painting) {
    drawPicture_ = nullptr;
    hold(QPixmap());
    paintedSize_ = size;
    paintPicture_ = std::move(painting);
  }

  // Every picture the label takes comes here: the stretch of the one before goes with it. Qt's label
  // marks itself for repainting, and at the next paint Qt weighs each control so marked against
  // every control above it, hundreds on the table. The container is marked over the label's place
  // instead, which repaints the same pixels: the controls drawn on a container are never opaque and
  // lie below all its windowed ones.
  void hold(const QPixmap& picture) {
    named_.reset();
    stretched_.reset();
    if (!isVisible() || !updatesEnabled()) {
      setPixmap(picture);
      return;
    }
    setAttribute(Qt::WA_UpdatesDisabled);
    setPixmap(picture);
    setAttribute(Qt::WA_UpdatesDisabled, false);
    parentWidget()->update(geometry());
  }

  // The picture stretched over the label, kept while the picture and the size stay. A named
  // picture's stretch goes with it when the label takes another (see hold), so it is known by 0.
  template <class Picture>
  const StretchedPicture& stretched(const Picture& picture, qint64 from, QSize size) {
    const QSize pixels = size * devicePixelRatio();
    if (!stretched_ || stretchedFrom_ != from || stretchedSize_ != pixels) {
      stretched_ = Stretched(picture, size, devicePixelRatio());
      stretchedFrom_ = from;
      stretchedSize_ = pixels;
    }
    return *stretched_;
  }

  std::function<QPixmap()> paintPicture_;
  QSize paintedSize_;
  std::optional<StretchedPicture> stretched_;
  qint64 stretchedFrom_ = 0;
  QSize stretchedSize_;
  std::function<void(QPainter&)> drawPicture_;
  QSize drawnSize_;
  std::optional<NamedPicture> named_;
};

PictureLabel* LabelOf(QWidget* widget) {
  return static_cast<PictureLabel*>(widget);
}

}  // namespace

Image::Image(Container& parent)
    : Control(&parent, new PictureLabel(parent.Surface())) {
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
  FitTo(size);
  LabelOf(widget())->setPictureWhenNeeded(size, std::move(paint));
}

void Image::SetPictureDrawn(QSize size, std::function<void(QPainter&)> draw) {
  FitTo(size);
  LabelOf(widget())->setPictureDrawn(size, std::move(draw));
}

void Image::SetPictureNamed(const NamedPicture& picture) {
  FitTo(picture.size);
  LabelOf(widget())->setPictureNamed(picture);
}

void Image::FitTo(QSize pictureSize) {
  if (Stretch) return;
  Width = pictureSize.width() * OuterUnitsPerPixel();
  Height = pictureSize.height() * OuterUnitsPerPixel();
}

void Image::FitToPicture() {
  const QSize size = LabelOf(widget())->pictureSize();
  if (!size.isEmpty()) FitTo(size);
}

void Image::CopyFrom(const Image& other) {
  Stretch = other.Stretch;
  const auto pending = LabelOf(other.widget())->pendingPicture();
  if (!pending) Picture = other.Picture;
  Control::CopyFrom(other);  // after the picture, so the template's size wins over the picture's
  // A picture still to be painted or drawn is shared: the copy paints it as its template does.
  if (pending) pending(*LabelOf(widget()));
}

}  // namespace forms
