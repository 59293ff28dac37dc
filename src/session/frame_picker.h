#pragma once

#include <cstddef>
#include <optional>

#include "protocol/command_frame.h"
#include "session/net_ring.h"

namespace session {

// Where in the RecvRing the next frame to dispatch starts, as a byte offset from the read index;
// nothing when no whole frame may go now. Normally the head frame. A command 21 at the head while
// deferLeave is set stays there, and only the first whole command 9 behind it may go ahead, so the
// settlement it waits for can finish; every other frame keeps its place behind the 21.
std::optional<std::size_t> PickFrame(const NetRing& ring, bool deferLeave);

// Copies the frame at offset into frame and takes it out of the ring; the frames before it move up.
void TakeFrame(NetRing& ring, std::size_t offset, protocol::CommandFrame& frame);

}  // namespace session
