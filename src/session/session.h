#pragma once

#include "platform/platform.h"
#include "protocol/command_frame.h"
#include "session/connect_wait.h"
#include "session/session_data.h"
#include "session/session_events.h"

namespace session {

// The connection apart from every window: the game socket (Winsock1) with its events, the wait for it
// to connect and the session state, reporting to the program through events.
struct Session {
  Session(platform::Platform& platform, SessionEvents& events);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session();

  platform::Platform& platform;
  platform::Socket& socket;
  SessionEvents& events;
  SessionData data;
  ConnectWait connectWait;
};

// Whether the game socket stands connected.
bool Connected(const Session& s);
// Sends the frame through the socket at once, past the SendRing, when the socket is connected: the
// leave frame that must reach the server before the session closes.
void SendNow(Session& s, const protocol::CommandFrame& frame);

}  // namespace session
