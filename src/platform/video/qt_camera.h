#pragma once

#include <memory>

#include "platform/video/camera.h"

namespace platform {

// The first camera of the machine through Qt Multimedia. Each picture is scaled down to the
// preview's size and handed on as a BMP file.
class QtCamera final : public Camera {
 public:
  QtCamera();
  ~QtCamera() override;

  bool Start(Events events) override;
  void Stop() override;

 private:
  struct Capture;
  std::unique_ptr<Capture> capture_;
};

}  // namespace platform
