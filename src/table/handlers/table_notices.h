#pragma once

#include <QString>

#include "protocol/table_messages.h"
#include "table/seat_controls.h"
#include "table/table_state.h"

class Client;

namespace table {

// Command 22: the server closes the table. The notice says why; the client leaves the table.
void HandleTableClosed(Client& c, const protocol::TableClosed& closed);
// Command 23: a seat is ready. Once the four other seats are all marked before the first hand, the
// table is reset for it.
void HandleReadyMark(Client& c, const protocol::ReadyMark& mark);

// Shows the ready mark of every occupied seat of the player; only a ready player gets one.
void ShowReadyMark(const TableState& t, SeatControls& seats, const protocol::ReadyMark& mark);
// The ready marks of positions 1..4 are all shown; the own mark does not count.
bool OthersAllMarked(const SeatControls& seats);

}  // namespace table
