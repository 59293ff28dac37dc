#include "session/frame_picker.h"

#include <array>

namespace session {
namespace {

CommandCode CodeAt(const NetRing& ring, std::size_t frameOffset) {
  return static_cast<CommandCode>(ring.At(frameOffset + 3));
}

}  // namespace

std::optional<std::size_t> PickFrame(const NetRing& ring, bool deferLeave) {
  const std::size_t whole = ring.Size() / kFrameSize * kFrameSize;
  if (whole == 0) return std::nullopt;
  if (!deferLeave || CodeAt(ring, 0) != CommandCode::PlayerDeparture) return 0;
  for (std::size_t offset = kFrameSize; offset < whole; offset += kFrameSize) {
    if (CodeAt(ring, offset) == CommandCode::Settlement) return offset;
  }
  return std::nullopt;
}

void TakeFrame(NetRing& ring, std::size_t offset, CommandFrame& frame) {
  std::array<std::uint8_t, kFrameSize> bytes{};
  if (!ring.Peek(offset, bytes)) return;
  frame = CommandFrame(bytes);
  ring.Erase(offset, kFrameSize);
}

}  // namespace session
