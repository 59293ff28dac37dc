/*
 * Chooses the next frame in the receive ring and takes it out; PickFrame only looks, and its
 * offset is what TakeFrame expects.
 */
#include "session/frame_picker.h"

#include <array>

namespace session {
namespace {

protocol::CommandCode CodeAt(const NetRing& ring, std::size_t frameOffset) {
  return static_cast<protocol::CommandCode>(ring.At(frameOffset + protocol::kCommandCodeAt));
}

}  // namespace

std::optional<std::size_t> PickFrame(const NetRing& ring, bool deferLeave) {
  // Rounds down to whole frames: with two and a half waiting, only two are considered.
  const std::size_t whole = ring.Size() / protocol::kFrameSize * protocol::kFrameSize;
  if (whole == 0) return std::nullopt;
  if (!deferLeave || CodeAt(ring, 0) != protocol::CommandCode::PlayerDeparture) return 0;
  for (std::size_t offset = protocol::kFrameSize; offset < whole; offset += protocol::kFrameSize) {
    if (CodeAt(ring, offset) == protocol::CommandCode::Settlement) return offset;
  }
  return std::nullopt;
}

void TakeFrame(NetRing& ring, std::size_t offset, protocol::CommandFrame& frame) {
  std::array<std::uint8_t, protocol::kFrameSize> bytes{};
  // An incomplete frame leaves both the ring and the caller's frame unchanged.
  if (!ring.Peek(offset, bytes)) return;
  frame = protocol::CommandFrame(bytes);
  ring.Erase(offset, protocol::kFrameSize);
}

}  // namespace session
