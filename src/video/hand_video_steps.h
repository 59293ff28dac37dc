#pragma once

#include "video/video_state.h"

class Client;

namespace video {

// The video steps of the table's commands. Each relay step runs once per hand: the close at the
// end of a hand makes the next hand's steps due again.

// A hand starts (command 1), before its other steps: the relay login, the camera start and the own
// preview shown again while the camera runs.
void HandStartVideoSteps(Client& c);
// A seat shows its hand (command 3), as its first step: the seats' videos are connected.
void ConnectSeatVideos(VideoState& v);
// The last step of every settlement part (command 9): the hand's video ends.
void CloseTableVideo(VideoState& v);
// Leaving the table: the camera counts as closed and every per-hand step is due again; the capture
// itself goes on.
void ClearVideoOnLeave(VideoState& v);

}  // namespace video
