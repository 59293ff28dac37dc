#pragma once

#include <cstdint>

#include "platform/video/camera.h"
#include "platform/video/video_view.h"

namespace forms {

// The own camera's preview: a video view that opens the camera device and starts and stops the
// capture on it.
class CaptureView : public VideoView {
 public:
  CaptureView(Container& parent, platform::Camera& camera);

  void OpenDevice() { deviceOpen_ = true; }
  // 0 when the capture runs; 1 when the device is not open, there is no camera or it is in use.
  std::int16_t StartCapture();
  void StopCapture();
  void CloseDevice();

  bool Capturing() const { return capturing_; }

 private:
  platform::Camera& camera_;
  bool deviceOpen_ = false;
  bool capturing_ = false;
};

}  // namespace forms
