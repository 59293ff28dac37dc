#pragma once

namespace platform {

// The machine's camera as the capture view drives it.
class Camera {
 public:
  virtual ~Camera() = default;
  // Starts the picture stream; false when there is no camera or another program holds it.
  virtual bool Start() = 0;
  virtual void Stop() = 0;
};

// A machine without a camera, which is all this client runs on: every start fails.
class NoCamera final : public Camera {
 public:
  bool Start() override { return false; }
  void Stop() override {}
};

}  // namespace platform
