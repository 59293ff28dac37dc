#pragma once

#include <QByteArray>

#include "rewards/reward_controls.h"
#include "table/seat_controls.h"
#include "video/video_controls.h"
#include "video/video_state.h"

class Client;

namespace video {

// The notice of a machine whose camera is missing, taken or failing.
inline constexpr char16_t kNoCameraNotice[] = u"您没有视频设备或您的视频源正在使用。";

// Opens the own camera as a preview over the own seat head, with the props label around it.
// Without a camera, with a busy one or on a capture error the preview stays hidden and
// state.videoDevice is false, for the caller to tell the ticker; start-up goes on.
void OpenLocalCamera(VideoControls& v, const table::SeatControls& seats, rewards::RewardControls& r,
                     float scale, VideoState& state);

// Tells the props plug-in, while it runs, that the video of a screen position (0 the own seat) was
// shown or hidden.
void TellPluginSeatVideo(Client& c, int position, bool hidden);

// Shows the own preview and its strip again over the head picture (hidden clear, running set), or
// puts the head picture back in front (hidden set); the props plug-in hears which.
void ShowLocalVideo(Client& c, bool running, bool hidden);
// The relay's camera start at a hand start or the own seat's arrival: once per hand, relay on only.
void InitLocalVideo(Client& c);

// vcap1_FrameCaptured: the own camera's frame is kept, passed to the relay and drawn into the own
// zoom window while that is open.
void vcap1_FrameCaptured(Client& c, const QByteArray& Data);
// The camera stopped by itself after its start: as if it had never started.
void vcap1_CaptureFailed(Client& c);

}  // namespace video
