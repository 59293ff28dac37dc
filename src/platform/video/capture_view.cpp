/*
 * Ties a camera's event stream to the view that shows it. StartCapture needs OpenDevice first;
 * from then on capturing_ gates each event, so frames that arrive after a stop or a failure are
 * dropped.
 */
#include "platform/video/capture_view.h"

#include <QPointer>

namespace forms {

CaptureView::CaptureView(Container& parent, platform::Camera& camera) : VideoView(parent), camera_(camera) {}

std::int16_t CaptureView::StartCapture() {
  if (capturing_) return 0;
  if (!deviceOpen_) return 1;
  // The camera may outlive the view (it belongs to the platform): its events check the view is there.
  QPointer<QWidget> alive = widget();
  // capturing_ turns true only once Start has returned, so an event delivered during that call
  // would be ignored.
  capturing_ = camera_.Start({.frameCaptured =
                                  [this, alive](const QByteArray& frame) {
                                    if (alive) Captured(frame);
                                  },
                              .failed =
                                  [this, alive] {
                                    if (alive) Failed();
                                  }});
  return capturing_ ? 0 : 1;
}

void CaptureView::StopCapture() {
  if (capturing_) camera_.Stop();
  capturing_ = false;
}

void CaptureView::CloseDevice() {
  StopCapture();
  deviceOpen_ = false;
}

void CaptureView::Captured(const QByteArray& frame) {
  if (!capturing_ || !ShowFrame(frame)) return;
  if (FrameCaptured) FrameCaptured(frame);
}

void CaptureView::Failed() {
  if (!capturing_) return;
  camera_.Stop();
  // Cleared before the handler runs, so that CaptureFailed may call StartCapture again.
  capturing_ = false;
  if (CaptureFailed) CaptureFailed();
}

}  // namespace forms
