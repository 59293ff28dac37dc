#pragma once

#include <QByteArray>
#include <cstdint>
#include <functional>

#include "platform/video/camera.h"
#include "platform/video/video_view.h"

namespace forms {

// The own camera's preview (vcap): a video view that opens the camera device, starts and stops the
// capture on it and shows every frame itself.
class CaptureView : public VideoView {
 public:
  CaptureView(Container& parent, platform::Camera& camera);

  void OpenDevice() { deviceOpen_ = true; }
  // 0 when the capture runs; 1 when the device is not open, there is no camera or it is in use.
  std::int16_t StartCapture();
  void StopCapture();
  void CloseDevice();

  bool Capturing() const { return capturing_; }

  // The stream setting made after opening the device; what it means is the stream's business.
  static constexpr int kStreamParamB = 0x68030005;

  // Each frame that is a whole BMP, after the view has shown it; other frames are dropped.
  std::function<void(const QByteArray& frame)> FrameCaptured;
  // The camera stopped delivering by itself; the capture is over.
  std::function<void()> CaptureFailed;

 private:
  void Captured(const QByteArray& frame);
  void Failed();

  platform::Camera& camera_;
  bool deviceOpen_ = false;
  bool capturing_ = false;
};

}  // namespace forms
