#pragma once

#include <cstddef>

#include "protocol/command_frame.h"
#include "session/byte_ring.h"

namespace session {

// 512 frames: recvRead stays on a frame boundary, so a frame is never cut across the wrap.
inline constexpr std::size_t kRingBytes = 512 * protocol::kFrameSize;
inline constexpr std::size_t kProxyBufferBytes = 1024;

using NetRing = ByteRing<kRingBytes>;
using ProxyRing = ByteRing<kProxyBufferBytes>;

}  // namespace session
