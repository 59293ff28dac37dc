#pragma once

#include "protocol/chat_messages.h"
#include "protocol/command_frame.h"

class Client;

namespace app {

// The senders as the table's events call them: the session's senders with the own name and the
// turn check byte of the table.
void SendCommand(Client& c, protocol::CommandFrame& frame);
void SendCommandRecord(Client& c, const protocol::CommandRecord& record);
void SendMatchCmd(Client& c, protocol::CommandFrame& frame);

}  // namespace app
