#include "session/socket_events.h"

#include <cstdint>
#include <vector>

#include "app/client.h"
#include "session/hall_link.h"
#include "session/proxy.h"

namespace session {
namespace {

template <class Ring>
void Store(Client& c, Ring& ring, const std::vector<std::uint8_t>& bytes) {
  for (std::uint8_t b : bytes) {
    if (!ring.Push(b)) EndBackToHall(c.session);
  }
}

}  // namespace

void Winsock1_DataArrival(Client& c, int) {
  const std::vector<std::uint8_t> bytes = c.mainForm().Winsock1.GetData();
  if (bytes.empty()) return;
  if (!c.data.proxyStageDone) {
    Store(c, c.data.ProxyBuffer, bytes);
    HandleProxyReply(c);
    return;
  }
  Store(c, c.data.RecvRing, bytes);
  c.data.recvArrived = true;
  c.data.recvTicks = 0;
}

void Winsock1_Close(Client& c) {
  c.mainForm().Winsock1.Close();
  // A proxy that hangs up in the middle of the exchange fails the step it was to answer.
  if (!c.data.proxyStageDone) HandleProxyClosed(c);
}

}  // namespace session
