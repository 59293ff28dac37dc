#pragma once

class Client;

namespace video {

// The video steps of the table's commands. Each relay step runs once per hand: the close at the
// end of a hand makes the next hand's steps due again.

// A hand starts (command 1), before its other steps: the relay login, the camera start and the own
// preview shown again while the camera runs.
void HandStartVideoSteps(Client& c);
// Leaving the table: the seats' videos end, the camera counts as closed and every per-hand step is
// due again; the capture itself goes on.
void ClearVideoOnLeave(Client& c);

}  // namespace video
