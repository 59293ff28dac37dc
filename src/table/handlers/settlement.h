#pragma once

#include "protocol/command_frame.h"
#include "protocol/table_messages.h"

class Client;

namespace table {

// Command 9: one seat's settlement part, five per hand.
void HandleSettlementPart(Client& c, const protocol::CommandFrame& frame);
// Command 13: a table animation selected by byte 9.
void HandleTableAnimation(Client& c, const protocol::TableAnimation& animation);

}  // namespace table
