#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/video/frame/bmp_frame.h"

// Whatever the bytes, the check answers without reading past them, and a size it passes is in bounds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  if (const auto frame = platform::CheckBmpFrame(bytes)) {
    if (frame->width < 1 || frame->height < 1 || frame->width > platform::kMaxFrameSide ||
        frame->height > platform::kMaxFrameSide) {
      __builtin_trap();
    }
  }
  return 0;
}
