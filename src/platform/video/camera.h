#pragma once

#include <QByteArray>
#include <functional>

namespace platform {

// The machine's camera as the capture view drives it. Frames and failures arrive on the
// user-interface thread.
class Camera {
 public:
  struct Events {
    // One frame: the bytes of a whole BMP file, as the camera gives them (not checked yet).
    std::function<void(const QByteArray& frame)> frameCaptured;
    // The capture ended by itself after a start: the camera was lost or another program took it.
    std::function<void()> failed;
  };

  virtual ~Camera() = default;
  // Starts the picture stream; false when there is no camera, another program holds it or it
  // cannot be started. After a true start the events arrive until Stop.
  virtual bool Start(Events events) = 0;
  virtual void Stop() = 0;
};

// A machine without a camera: every start fails.
class NoCamera final : public Camera {
 public:
  bool Start(Events) override { return false; }
  void Stop() override {}
};

}  // namespace platform
