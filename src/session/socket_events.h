#pragma once

namespace session {

struct Session;

// MainForm.Winsock1_DataArrival: received bytes go to the ProxyBuffer while the proxy stage is open,
// else to the RecvRing. A full ring restores the hall window and ends the process as a failure.
void Winsock1_DataArrival(Session& s, int bytesTotal);
// Bytes for the frames the tick receives wait at the connection and are taken here, at the start of
// the tick, where their arrival would have reset the receive count anyway: an arrival costs no
// wake-up of its own. The SOCKS5 exchange answers each arrival, so takes them as they come.
void TakeArrivalsAtTick(Session& s);
// MainForm.Winsock1_Close: closes the socket; the watchdog notices the loss.
void Winsock1_Close(Session& s);

}  // namespace session
