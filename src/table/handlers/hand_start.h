#pragma once

#include "protocol/session_messages.h"

class Client;

namespace table {

// Command 1: the hand start with the deal, or the landlord's seven extra cards.
void HandleHandStart(Client& c, const protocol::HandStart& start);

}  // namespace table
