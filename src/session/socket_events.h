#pragma once

namespace session {

struct Session;

// MainForm.Winsock1_DataArrival: received bytes go to the ProxyBuffer while the proxy stage is open,
// else to the RecvRing. A full ring restores the hall window and ends the process.
void Winsock1_DataArrival(Session& s, int bytesTotal);
// MainForm.Winsock1_Close: closes the socket; the watchdog notices the loss.
void Winsock1_Close(Session& s);

}  // namespace session
