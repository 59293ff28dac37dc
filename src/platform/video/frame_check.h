#pragma once

#include <QByteArray>
#include <cstdint>
#include <span>

#include "platform/video/frame/bmp_frame.h"

namespace platform {

// True when the frame is one whole BMP file within the frame limits.
inline bool IsWholeBmpFrame(const QByteArray& frame) {
  return CheckBmpFrame({reinterpret_cast<const std::uint8_t*>(frame.constData()),
                        static_cast<std::size_t>(frame.size())})
      .has_value();
}

}  // namespace platform
