#include "session/net_steps.h"

#include <algorithm>
#include <array>

#include "protocol/session_messages.h"
#include "session/dispatcher.h"
#include "session/frame_picker.h"
#include "session/session.h"

namespace session {
namespace {

constexpr std::uint16_t kHeldKindA = 129;
constexpr std::uint16_t kHeldKindB = 386;

// Keeps a plug-in frame of a held kind instead of sending it; true when it was kept.
bool HoldBack(SessionData& d, const protocol::CommandFrame& frame) {
  if (frame.commandCode() != protocol::CommandCode::PropMessage) return false;
  const std::uint16_t kind = protocol::ReadPropMessageKind(frame);
  if (d.holdNextFrameA && kind == kHeldKindA) {
    d.holdNextFrameA = false;
    d.HeldFrameA = frame;
    return true;
  }
  if (d.holdNextFrameB && kind == kHeldKindB) {
    d.holdNextFrameB = false;
    d.HeldFrameB = frame;
    return true;
  }
  return false;
}

}  // namespace

void SendStep(Session& s) {
  SessionData& d = s.data;
  d.sendTicks = 0;
  // The proxy would take a frame for its next request.
  if (!d.proxyStageDone) return;
  std::array<std::uint8_t, protocol::kFrameSize> bytes{};
  if (!d.SendRing.Peek(0, bytes)) {
    d.sendPending = false;
    return;
  }
  d.SendRing.Drop(protocol::kFrameSize);
  if (!Connected(s)) return;
  const protocol::CommandFrame frame(bytes);
  if (HoldBack(d, frame)) return;
  s.socket.SendData(frame.data());
  if (protocol::IsLeaveFrame(frame)) s.events.LeaveSent();
}

void ReceiveStep(Session& s) {
  SessionData& d = s.data;
  if (const auto at = PickFrame(d.RecvRing, d.deferLeave)) {
    // Frames ahead of one that overtook them arrived before it, so their tokens are older.
    const std::size_t index = *at / protocol::kFrameSize;
    bool newerTokenSeen = false;
    if (index > 0) {
      d.overtakenFrames = std::max(d.overtakenFrames, index);
    } else if (d.overtakenFrames > 0) {
      --d.overtakenFrames;
      newerTokenSeen = true;
    }
    TakeFrame(d.RecvRing, *at, d.RecvFrame);
    DispatchServerMessage(s, d.RecvFrame, newerTokenSeen);
  }
  d.recvTicks = d.RecvRing.Size() >= protocol::kFrameSize ? 1 : 0;
}

void ResetNetRings(SessionData& d) {
  d.SendRing.Reset();
  d.RecvRing.Reset();
  d.overtakenFrames = 0;
}

}  // namespace session
