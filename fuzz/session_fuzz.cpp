// Server bytes in any amount and order through the socket's data event into the receive ring, and
// ticks of the main loop so the dispatcher takes every frame: nothing a server sends may crash.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "app/client.h"
#include "client_fuzz.h"
#include "support/fake_platform.h"

namespace fuzz {

// One byte of settings, then chunks: a length byte, a tick-count byte and the chunk's bytes.
void RunClient(Reader in) {
  FakePlatform p;
  p.hallLink.AddWindow("hall");
  auto c = std::make_unique<Client>(p.platform);
  c->data.hallTitle = "hall";
  const std::uint8_t settings = in.Byte();
  c->data.deferLeave = settings & 1;
  c->data.proxyStageDone = !(settings & 2);
  c->props.Prop_State = settings & 4 ? 1 : -1;
  c->mainForm().TimerBong.Enabled = true;
  p.socket.Connect();
  p.socket.FinishConnect(platform::ConnectResult::Connected);
  while (in.size > 0) {
    const std::size_t length = in.Byte() * 8u;
    const int ticks = in.Byte() % 16;
    p.socket.PushServerBytes(in.Bytes(length));
    p.clock.Advance(50 * ticks);
    // Cleared now and then, so frames held behind a command 21 get their turn.
    if (ticks == 15) c->data.deferLeave = false;
  }
  // Long enough for every whole frame left in the ring to be dispatched.
  const std::size_t frames = c->data.RecvRing.Size() / protocol::kFrameSize;
  c->data.deferLeave = false;
  p.clock.Advance(static_cast<std::uint32_t>(50 * (frames + 3)));
}

}  // namespace fuzz
