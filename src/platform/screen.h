#pragma once

namespace platform {

// The size of the screen the table window opens on, in pixels.
struct ScreenSize {
  int width = 0;
  int height = 0;
};

class Screen {
 public:
  virtual ~Screen() = default;
  virtual ScreenSize Size() const = 0;
};

}  // namespace platform
