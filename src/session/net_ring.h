#pragma once

#include <cstddef>

#include "session/byte_ring.h"
#include "session/command_frame.h"

namespace session {

// 512 frames: recvRead stays on a frame boundary, so a frame is never cut across the wrap.
inline constexpr std::size_t kRingBytes = 512 * kFrameSize;
inline constexpr std::size_t kProxyBufferBytes = 1024;

using NetRing = ByteRing<kRingBytes>;
using ProxyRing = ByteRing<kProxyBufferBytes>;

}  // namespace session
