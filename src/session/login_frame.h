#pragma once

namespace session {

struct Session;

// Sends the LoginFrame straight through the socket with the current SessionToken (the caller has
// told the hall with 0x303 first): command 28 as
// ReconnectServer made it inside the reconnect flow, else command 18 without a SessionNumber.
void WriteLoginFrame(Session& s);

}  // namespace session
