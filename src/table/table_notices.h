#pragma once

#include "protocol/command_frame.h"

class Client;

namespace table {

// Command 22: the table is closed.
void HandleTableClosed(Client& c, const protocol::CommandFrame& frame);
// Command 23: a seat is ready.
void HandleReadyMark(Client& c, const protocol::CommandFrame& frame);

}  // namespace table
