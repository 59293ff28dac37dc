#include "platform/video/capture_view.h"

namespace forms {

CaptureView::CaptureView(Container& parent, platform::Camera& camera) : VideoView(parent), camera_(camera) {}

std::int16_t CaptureView::StartCapture() {
  if (capturing_) return 0;
  capturing_ = deviceOpen_ && camera_.Start();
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

}  // namespace forms
