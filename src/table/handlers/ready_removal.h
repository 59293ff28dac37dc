#pragma once

#include "protocol/seat_messages.h"

class Client;

namespace table {

// Command 16: the table prepared for the coming hand, or players removed for want of gold. A
// removal of the own seat closes the session and shows why.
void HandleReadyOrRemoval(Client& c, const protocol::TableNotice& notice);

// Closes the session after the own seat was removed: every other seat cleared, the socket closed,
// both rings emptied, and the notice shown over the table.
void CloseSessionAndShowLeaveDialog(Client& c);

}  // namespace table
