#pragma once

class Client;

namespace session {

// MainForm.TimerKeepAlive_Timer: queues a KeepAliveFrame.
void TimerKeepAlive_Timer(Client& c);

}  // namespace session
