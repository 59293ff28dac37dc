#pragma once

#include <QByteArray>

#include "platform/video/camera.h"
#include "platform/video/frame/bmp_frame.h"

// A camera the test plugs in or leaves out; it starts none by default, like a machine without one.
// A running camera delivers what the test hands it, by default the synthetic source's frames.
class FakeCamera final : public platform::Camera {
 public:
  bool Start(Events e) override {
    running = present;
    if (running) events = std::move(e);
    return present;
  }
  void Stop() override { running = false; }

  // Delivers one frame while the camera runs; the next synthetic one when none is given.
  void Deliver(const QByteArray& frame) {
    if (running && events.frameCaptured) events.frameCaptured(frame);
  }
  QByteArray Deliver() {
    const QByteArray frame = Synthetic(delivered++);
    Deliver(frame);
    return frame;
  }
  // The camera fails while running, as an unplugged or taken camera does.
  void Fail() {
    if (running && events.failed) events.failed();
  }

  static QByteArray Synthetic(int n, int width = 160, int height = 120) {
    const std::vector<std::uint8_t> bytes = platform::SyntheticFrame(width, height, n);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  }

  bool present = false;
  bool running = false;
  Events events;
  int delivered = 0;
};
