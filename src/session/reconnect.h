#pragma once

#include "protocol/command_frame.h"

namespace session {

struct Session;

inline constexpr int kMaxReconnectTries = 301;

// One reconnect attempt: frame (the LoginFrame) becomes the reconnect login, command 28 with the
// SessionToken and the SessionNumber, and the socket connects anew, directly or through the proxy;
// a lookup of the host that an earlier attempt started and that is still under way goes on instead.
// The reconnect flow runs from the first attempt until the hall's 0x16 or a leave ends it.
void ReconnectServer(Session& s, protocol::CommandFrame& frame);
// Command 29, the answer to the reconnect login; a refusal ends the process.
void HandleReconnectAnswer(Session& s, const protocol::CommandFrame& frame);

enum class ReconnectTurn {
  Waiting,    // connected to the proxy, the tunnel not up yet
  Over,       // the connection stands, or a leave gave the table up
  Attempted,  // one more attempt began
  GaveUp,     // the last attempt was made; the process ends
};
// The attempt timer's turn: one attempt while the socket is not connected; after the last attempt
// the client gives up and the process ends.
ReconnectTurn NextReconnectAttempt(Session& s);

}  // namespace session
