#pragma once

#include <string>

#include "platform/net/socket.h"
#include "protocol/command_frame.h"

class Client;

namespace session {

// Builds the LoginFrame from the own login name (Seats(0), GBK) and the GBK password, then wipes
// the password. False when either does not fit its field: start-up then takes its failure path.
bool BuildLoginFrame(Client& c, std::string& gbkPassword);

// Opens the game connection straight to the server, on fresh rings; the login step sends the
// LoginFrame once it stands.
void StartDirectConnect(Client& c);

// The login step of the main loop; the tick calls it when loginTicks >= 4, loginPending is set and
// the RecvRing is empty. It tells the hall, then sends the LoginFrame once the socket is connected;
// while that connect is awaited it does nothing.
void LoginStep(Client& c);
// Command 18, the login answer.
void HandleLoginAnswer(Client& c, const protocol::CommandFrame& frame);
// The outcome of a Connect() of Winsock1.
void Winsock1_ConnectResult(Client& c, platform::ConnectResult result);

}  // namespace session
