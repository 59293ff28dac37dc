#include "session/socket_events.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "session/hall_link.h"
#include "session/proxy.h"
#include "session/session.h"

namespace session {
namespace {

constexpr std::string_view kRecvOverflow =
    "receive overflow: the game server sent more than the 512 frames the table holds unread";
constexpr std::string_view kProxyOverflow =
    "receive overflow: the proxy sent more than 1023 bytes in one step of its exchange";

// Bytes go in one by one up to the full ring; the first one over ends the program, as a failure.
template <class Ring>
void Store(Session& s, Ring& ring, const std::vector<std::uint8_t>& bytes, std::string_view overflow) {
  if (ring.Append(bytes)) return;
  for (std::uint8_t b : bytes) {
    if (!ring.Push(b)) FailBackToHall(s, overflow);
  }
}

}  // namespace

void Winsock1_DataArrival(Session& s, int) {
  const std::vector<std::uint8_t> bytes = s.socket.GetData();
  if (bytes.empty()) return;
  if (!s.data.proxyStageDone) {
    Store(s, s.data.ProxyBuffer, bytes, kProxyOverflow);
    HandleProxyReply(s);
    return;
  }
  Store(s, s.data.RecvRing, bytes, kRecvOverflow);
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
