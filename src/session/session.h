#pragma once

#include "platform/platform.h"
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

}  // namespace session
