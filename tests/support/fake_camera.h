#pragma once

#include "platform/video/camera.h"

// A camera the test plugs in or leaves out; it starts none by default, like a machine without one.
class FakeCamera final : public platform::Camera {
 public:
  bool Start() override {
    running = present;
    return present;
  }
  void Stop() override { running = false; }

  bool present = false;
  bool running = false;
};
