#pragma once

#include <filesystem>
#include <memory>

#include "platform/video/camera.h"

namespace platform {

// The machine's camera through the camera module (camera_module.h), which loads at the first start
// that finds a video device listed by the kernel: without one, no camera can be had, and the start
// fails as the module's would, without loading it. A module that cannot be loaded is no camera, and
// is not tried again.
class OnDemandCamera final : public Camera {
 public:
  explicit OnDemandCamera(std::filesystem::path module,
                          std::filesystem::path videoDevices = "/sys/class/video4linux");
  ~OnDemandCamera() override;

  bool Start(Events events) override;
  void Stop() override;

 private:
  std::filesystem::path module_;
  std::filesystem::path videoDevices_;
  bool loadTried_ = false;
  std::unique_ptr<Camera> camera_;  // once loaded
};

}  // namespace platform
