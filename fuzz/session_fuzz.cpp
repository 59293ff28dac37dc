// Server bytes in any amount and order through the socket's data event into the receive ring, and
// the session's share of the main tick, so the dispatcher takes every frame: nothing a server sends
// may crash the session. A session alone, with no client and no window.
#include <cstddef>
#include <cstdint>

#include "fake_platform_fuzz.h"
#include "session/net_steps.h"
#include "session/session.h"
#include "session/watchdog.h"
#include "support/fake_platform.h"
#include "support/recorded_events.h"

namespace fuzz {
namespace {

void SessionTick(session::Session& s) {
  if (s.data.sendPending) session::SendStep(s);
  if (s.data.recvArrived) session::ReceiveStep(s);
  if (s.data.sessionUp) session::WatchdogStep(s);
}

}  // namespace

// One byte of settings, then chunks: a length byte, a tick-count byte and the chunk's bytes.
void RunOnFakePlatform(Reader in) {
  FakePlatform p;
  p.hallLink.AddWindow("hall");
  RecordedEvents events;
  session::Session s(p.platform, events);
  s.data.hallTitle = "hall";
  const std::uint8_t settings = in.Byte();
  s.data.deferLeave = settings & 1;
  s.data.proxyStageDone = !(settings & 2);
  s.data.reconnectAllowed = settings & 4;
  p.socket.Connect();
  p.socket.FinishConnect(platform::ConnectResult::Connected);
  while (in.size > 0) {
    const std::size_t length = in.Byte() * 8u;
    const int ticks = in.Byte() % 16;
    p.socket.PushServerBytes(in.Bytes(length));
    for (int i = 0; i < ticks; ++i) SessionTick(s);
    // Cleared now and then, so frames held behind a command 21 get their turn.
    if (ticks == 15) s.data.deferLeave = false;
  }
  // Long enough for every whole frame left in the ring to be dispatched.
  s.data.deferLeave = false;
  while (s.data.RecvRing.Size() >= protocol::kFrameSize) session::ReceiveStep(s);
}

}  // namespace fuzz
