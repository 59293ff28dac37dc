#pragma once

#include "protocol/command_frame.h"

class Client;

namespace app {

class Program;

// Command 16 with byte 15 = 0 for the own seat, stamped with the SessionToken.
protocol::CommandFrame BuildLeaveFrame(const Program& c);

// Clears the table and every per-table record, stops the loop and the keep-alive, closes the
// socket and minimises the table window. The start button stays locked until the hall's 0x16.
void ResetTableOnLeave(Program& c);
// Tells the server (the LeaveFrame, straight through the socket while it is connected), stops the
// session timers and waits a moment with events flowing, so the frame leaves before the socket
// closes.
void ResetSeatsAndLeave(Program& c);

// The start button in its own picture; AnNiuState(2) says whether it may be used.
void ShowStartButton(Client& c);

// Shows the hall after a leave: the table window minimised and the hall window restored;
// the process ends when the hall window is missing.
void ReturnToHall(Program& c);
// Clears the table and every per-table record and returns to the hall: the leave of frmOtherExit
// and of the reconnect dialog's give-up. It tells the server nothing; a caller that must runs
// ResetSeatsAndLeave first.
void LeaveTableForHall(Program& c);

}  // namespace app
