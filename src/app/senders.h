#pragma once

#include "protocol/chat_messages.h"
#include "protocol/command_frame.h"

namespace app {

class Program;

// The senders as the table's events call them: the session's senders with the own name and the
// turn check byte of the table.
void SendCommand(Program& c, protocol::CommandFrame& frame);
void SendCommandRecord(Program& c, const protocol::CommandRecord& record);
void SendMatchCmd(Program& c, protocol::CommandFrame& frame);

}  // namespace app
