#pragma once

#include "protocol/command_frame.h"

class Client;

namespace table {

// Command 4: the call-card prompt and the called card.
void HandleCallCard(Client& c, const protocol::CommandFrame& frame);

}  // namespace table
