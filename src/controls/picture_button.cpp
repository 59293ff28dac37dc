#include "controls/picture_button.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "platform/forms/font_faces.h"

namespace controls {

inode_pic::inode_pic(forms::Container& parent) : PaintedControl(parent, Input::PassedOn) {
  // The events reach the holding window first, then the control changes its look.
  surface()->moved = [this] { MouseIn(); };
  surface()->pressed = [this] { SelectItem(); };
  surface()->resized = surface()->enabledChanged = [this] { refresh(); };
}

void inode_pic::SetIState(const int& state) {
  state_ = state;
  refresh();
}

void inode_pic::SetICaption(const QString& caption) {
  caption_ = caption;
  refresh();
}

void inode_pic::SetMouseOriPic(const QPixmap& picture) {
  normal_ = picture;
  if (!picture.isNull()) PaintPicture(picture);
}

void inode_pic::init() {
  Enabled = true;
  surface()->drawn = QImage();
  caption_.clear();
  fontName_ = QStringLiteral("宋体");
  fontSize_ = 10;
  color_ = 0;
  style_ = 1;
  normal_ = over_ = selected_ = mouseIcon_ = QPixmap();
  widget()->update();
}

void inode_pic::MouseIn() {
  if (Enabled && state_ == 0 && !over_.isNull()) iState = 1;
}

void inode_pic::MouseOut() {
  if (Enabled && state_ == 1 && !normal_.isNull()) iState = 0;
}

void inode_pic::SelectItem() {
  if (!Enabled) return;
  if (state_ != 2 && !selected_.isNull()) iState = 2;
  const auto handler = ItemSelected;
  if (handler) handler();
}

namespace {

// The frame of a button's picture, on either side, which a caption keeps clear of.
constexpr int kCaptionMargin = 4;

// A caption wider than the button would be cut at both edges: its font shrinks in half points until
// the caption fits, down to a size that still reads.
void ShrinkToWidth(QFont& font, const QString& text, int width) {
  constexpr double kSmallestPoints = 6;
  while (font.pointSizeF() > kSmallestPoints && QFontMetrics(font).horizontalAdvance(text) > width) {
    font.setPointSizeF(std::max(kSmallestPoints, font.pointSizeF() - 0.5));
  }
}

}  // namespace

// Paints the picture stretched over the control, and makes its white parts transparent.
void inode_pic::PaintPicture(const QPixmap& picture) {
  const QSize size = widget()->size();
  if (surface()->drawn.size() != size) surface()->ClearDrawing();
  const QImage scaled = picture.toImage().scaled(size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage shape = scaled;
  for (int y = 0; y < shape.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(shape.scanLine(y));
    for (int x = 0; x < shape.width(); ++x) {
      if ((row[x] & 0xFFFFFF) == 0xFFFFFF) row[x] = 0;
    }
  }
  QPainter(&surface()->drawn).drawImage(0, 0, shape);
  widget()->setMask(QBitmap::fromImage(scaled.createMaskFromColor(qRgb(255, 255, 255), Qt::MaskInColor)));
  widget()->update();
}

void inode_pic::refresh(bool) {
  QImage& drawing = surface()->ClearDrawing();
  const QPixmap* pictures[] = {&normal_, &over_, &selected_};
  const QPixmap* shown = !Enabled ? &disabled_ : state_ >= 0 && state_ <= 2 ? pictures[state_] : nullptr;
  // A button of no size, whose picture could not be read, has nothing to draw on.
  const bool drawable = !drawing.isNull();
  if (drawable && shown && !shown->isNull()) PaintPicture(*shown);
  if (drawable && !fontName_.isEmpty() && !caption_.isEmpty() && fontSize_ > 0) {
    QFont font(forms::InstalledFace(fontName_));
    font.setPointSizeF(fontSize_);
    ShrinkToWidth(font, caption_, drawing.width() - 2 * kCaptionMargin);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(caption_);
    const int x = style_ == 1 ? (drawing.width() - width) / 2 : 0;
    const int y = (drawing.height() - metrics.height()) / 2;
    QPainter painter(&drawing);
    painter.setFont(font);
    painter.setPen(forms::ToQColor(color_));
    painter.drawText(x, y + metrics.ascent(), caption_);
  }
  if (!mouseIcon_.isNull()) widget()->setCursor(QCursor(mouseIcon_));
  widget()->update();
}

}  // namespace controls
