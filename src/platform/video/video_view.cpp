/*
 * Draws BMP frames in a label that stretches them over its area. ShowFrame checks the size limits
 * before Qt decodes the bytes, and replaces the picture only when both steps succeed.
 */
#include "platform/video/video_view.h"

#include <QLabel>
#include <QPalette>
#include <QPixmap>

#include "platform/forms/container.h"
#include "platform/video/frame_check.h"

namespace forms {

VideoView::VideoView(Container& parent) : Control(&parent, new QLabel(parent.Surface())) {
  auto* label = static_cast<QLabel*>(widget());
  label->setScaledContents(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, Qt::black);
  label->setPalette(palette);
  // Without this the label would not paint its black background before the first frame.
  label->setAutoFillBackground(true);
}

int VideoView::PropertyValue(int dispatchId) const {
  const auto it = settings_.find(dispatchId);
  return it == settings_.end() ? 0 : it->second;
}

bool VideoView::ShowFrame(const QByteArray& frame) {
  if (!platform::IsWholeBmpFrame(frame)) return false;
  QImage picture = QImage::fromData(frame, "BMP");
  if (picture.isNull()) return false;
  shown_ = std::move(picture);
  static_cast<QLabel*>(widget())->setPixmap(QPixmap::fromImage(shown_));
  return true;
}

// The picture is not copied: this view keeps showing its own.
void VideoView::CopyFrom(const VideoView& other) {
  Control::CopyFrom(other);
  settings_ = other.settings_;
}

}  // namespace forms
