/*
 * Binds the socket's events to a session for its lifetime and offers the direct way out to the
 * server.
 */
#include "session/session.h"

#include "session/login.h"
#include "session/socket_events.h"

namespace session {

Session::Session(platform::Platform& platform, SessionEvents& events)
    : platform(platform), socket(platform.socket), events(events), connectWait(platform.clock) {
  // The callbacks capture this, which holds because a Session can be neither copied nor moved.
  socket.onDataArrival = [this](int bytesTotal) { Winsock1_DataArrival(*this, bytesTotal); };
  socket.onClose = [this] { Winsock1_Close(*this); };
  socket.onConnectResult = [this](platform::ConnectResult result) { Winsock1_ConnectResult(*this, result); };
}

// The socket outlives the session; its events must not reach a session that is gone.
Session::~Session() {
  socket.onDataArrival = nullptr;
  socket.onClose = nullptr;
  socket.onConnectResult = nullptr;
}

bool Connected(const Session& s) {
  return s.socket.State() == platform::kSocketConnected;
}

// No SessionToken is stamped here, unlike in QueueFrame: the frame goes out with the one it
// carries.
void SendNow(Session& s, const protocol::CommandFrame& frame) {
  if (Connected(s)) s.socket.SendData(frame.data());
}

}  // namespace session
