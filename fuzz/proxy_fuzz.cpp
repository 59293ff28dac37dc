// A SOCKS5 proxy's replies, cut into any pieces and mixed with lookups, ticks and hang-ups, through
// the exchange of a Client on the fake platform: nothing a proxy sends may crash the client.
#include <QApplication>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/client.h"
#include "session/proxy.h"
#include "support/fake_platform.h"

namespace {

struct Reader {
  const std::uint8_t* data;
  std::size_t size;
  std::uint8_t Byte() { return size > 0 ? (--size, *data++) : 0; }
  std::vector<std::uint8_t> Bytes(std::size_t n) {
    if (n > size) n = size;
    std::vector<std::uint8_t> out(data, data + n);
    data += n;
    size -= n;
    return out;
  }
};

// One byte of settings, then steps: an action byte and, for bytes from the proxy, a length byte and
// the bytes.
void Run(Reader in) {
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
  session::ConnectViaProxy(*c);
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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    Run({data, size});
  } catch (const ProcessEnded&) {
    // A full ProxyBuffer or a fatal frame behind the tunnel ends the process: designed, no crash.
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}
