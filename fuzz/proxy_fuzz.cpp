// A SOCKS5 proxy's replies, cut into any pieces and mixed with lookups, ticks and hang-ups, through
// the exchange of a Client on the fake platform: nothing a proxy sends may crash the client.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "app/client.h"
#include "client_fuzz.h"
#include "session/proxy.h"
#include "support/fake_platform.h"

namespace fuzz {

// One byte of settings, then steps: an action byte and, for bytes from the proxy, a length byte and
// the bytes.
void RunClient(Reader in) {
  FakePlatform p;
  p.hallLink.AddWindow("hall");
  p.resolver.hosts["game.example"] = {10, 0, 0, 7};
  auto c = std::make_unique<Client>(p.platform);
  c->data.hallTitle = "hall";
  c->data.proxyType = 5;
  const std::uint8_t settings = in.Byte();
  c->data.proxyUser = settings & 1 ? "user" : "";
  c->data.proxyPassword = settings & 2 ? "pass" : "";
  c->data.serverHost = settings & 4 ? "game.example" : settings & 8 ? "nowhere.example" : "10.0.0.7";
  c->data.serverPort = 8000;
  session::ConnectViaProxy(c->session);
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
