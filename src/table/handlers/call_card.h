#pragma once

#include "protocol/hand_messages.h"

class Client;

namespace table {

// Command 4: the call-card prompt and the called card.
void HandleCallCard(Client& c, const protocol::CallCard& call);

}  // namespace table
