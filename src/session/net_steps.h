#pragma once

class Client;

namespace session {

// The send step of the main loop: one frame out of the SendRing to the socket, dropped while the
// socket is down; two kinds of plug-in frames are held back while their flags are set.
void SendStep(Client& c);
// The receive step: one whole frame out of the RecvRing into RecvFrame and to the dispatcher. A
// command 21 waits at the head while deferLeave is set; only settlement parts may pass it.
void ReceiveStep(Client& c);

}  // namespace session
