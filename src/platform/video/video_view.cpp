#include "platform/video/video_view.h"

#include <QPalette>
#include <QWidget>

#include "platform/forms/container.h"

namespace forms {

VideoView::VideoView(Container& parent) : Control(&parent, new QWidget(parent.Surface())) {
  QPalette palette = widget()->palette();
  palette.setColor(QPalette::Window, Qt::black);
  widget()->setPalette(palette);
  widget()->setAutoFillBackground(true);
}

int VideoView::PropertyValue(int dispatchId) const {
  const auto it = settings_.find(dispatchId);
  return it == settings_.end() ? 0 : it->second;
}

void VideoView::CopyFrom(const VideoView& other) {
  Control::CopyFrom(other);
  settings_ = other.settings_;
}

}  // namespace forms
