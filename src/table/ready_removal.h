#pragma once

#include "protocol/command_frame.h"

class Client;

namespace table {

// Command 16: shuffle and stake screen, or the removal of a seat.
void HandleReadyOrRemoval(Client& c, const protocol::CommandFrame& frame);

}  // namespace table
