// A SOCKS5 proxy's replies, cut into any pieces and mixed with lookups, ticks and hang-ups, through
// the exchange of a session on the fake platform, with no client and no window: nothing a proxy
// sends may crash the session.
#include <cstddef>
#include <cstdint>

#include "fake_platform_fuzz.h"
#include "session/proxy.h"
#include "session/session.h"
#include "support/fake_platform.h"
#include "support/recorded_events.h"

namespace fuzz {
// One byte of settings, then steps: an action byte and, for bytes from the proxy, a length byte and
// the bytes.
void RunOnFakePlatform(Reader in) {
  FakePlatform p;
  p.hallLink.AddWindow("hall");
  p.resolver.hosts["game.example"] = {10, 0, 0, 7};
  RecordedEvents events;
  session::Session s(p.platform, events);
  s.data.hallTitle = "hall";
  s.data.proxyType = 5;
  const std::uint8_t settings = in.Byte();
  s.data.proxyUser = settings & 1 ? "user" : "";
  s.data.proxyPassword = settings & 2 ? "pass" : "";
  s.data.serverHost = settings & 4 ? "game.example" : settings & 8 ? "nowhere.example" : "10.0.0.7";
  s.data.serverPort = 8000;
  session::ConnectViaProxy(s);
  p.socket.FinishConnect(platform::ConnectResult::Connected);
  while (in.size > 0) {
    switch (in.Byte() % 4) {
      case 0:
        p.socket.PushServerBytes(in.Bytes(in.Byte()));
        break;
      case 1:
        p.resolver.AnswerLookups();
        break;
      case 2:
        p.clock.Advance(50u * (in.Byte() % 16));
        break;
      default:
        p.socket.CloseFromServer();
        return;
    }
  }
}

}  // namespace fuzz
