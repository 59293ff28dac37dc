#pragma once

#include "protocol/command_frame.h"

class Client;

namespace session {

inline constexpr int kMaxReconnectTries = 301;

// One reconnect attempt: frame (the LoginFrame) becomes the reconnect login, command 28 with the
// SessionToken and the SessionNumber, and the socket connects anew, directly or through the proxy.
void ReconnectServer(Client& c, protocol::CommandFrame& frame);
// Command 29, the answer to the reconnect login.
void HandleReconnectAnswer(Client& c, const protocol::CommandFrame& frame);
// The reconnect flow runs from ReconnectServer's first attempt until the hall's 0x16 or a leave
// ends it; its logins are command 28.
bool InReconnectFlow(Client& c);
// Ends the reconnect flow; its window, if loaded, unloads with its timers.
void EndReconnectFlow(Client& c);

namespace frmReconnect {

void Form_Load(Client& c);
// The countdown: it ends on its first tick and hands over to TimerCount.
void TimerReconnect_Timer(Client& c);
// One attempt while the socket is not connected; the window unloads once it is (through a proxy,
// once the tunnel is up), and the client gives up after the last attempt.
void TimerCount_Timer(Client& c);
// Reconnect now: the attempt of the next TimerCount tick, made at once.
void pbReconnect_Click(Client& c);
// Give up: the window goes and the client leaves the table for the hall.
void pbCancel_Click(Client& c);

}  // namespace frmReconnect
}  // namespace session
