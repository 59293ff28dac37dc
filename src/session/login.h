#pragma once

#include "platform/net/socket.h"

namespace session {

struct Session;

// Opens the game connection straight to the server, on fresh rings; the login step sends the
// LoginFrame once it stands.
void StartDirectConnect(Session& s);

// The login step of the main loop; the tick calls it when loginTicks >= 4, loginPending is set and
// the RecvRing is empty. It tells the hall, then sends the LoginFrame once the socket is connected;
// while that connect is awaited it does nothing.
void LoginStep(Session& s);
// The outcome of a Connect() of Winsock1.
void Winsock1_ConnectResult(Session& s, platform::ConnectResult result);

}  // namespace session
