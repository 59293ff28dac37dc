#include "session/socket_events.h"

#include <cstdint>
#include <vector>

#include "session/hall_link.h"
#include "session/proxy.h"
#include "session/session.h"

namespace session {
namespace {

template <class Ring>
void Store(Session& s, Ring& ring, const std::vector<std::uint8_t>& bytes) {
  if (ring.Append(bytes)) return;
  // Bytes go in one by one up to the full ring; each one over ends the program.
  for (std::uint8_t b : bytes) {
    if (!ring.Push(b)) EndBackToHall(s);
  }
}

}  // namespace

void Winsock1_DataArrival(Session& s, int) {
  const std::vector<std::uint8_t> bytes = s.socket.GetData();
  if (bytes.empty()) return;
  if (!s.data.proxyStageDone) {
    Store(s, s.data.ProxyBuffer, bytes);
    HandleProxyReply(s);
    return;
  }
  Store(s, s.data.RecvRing, bytes);
  s.data.recvArrived = true;
  s.data.recvTicks = 0;
}

void TakeArrivalsAtTick(Session& s) {
  s.socket.SetArrivalsTakenOnRequest(s.data.proxyStageDone);
  s.socket.TakeArrivals();
}

void Winsock1_Close(Session& s) {
  s.socket.Close();
  // A proxy that hangs up in the middle of the exchange fails the step it was to answer.
  if (!s.data.proxyStageDone) HandleProxyClosed(s);
}

}  // namespace session
