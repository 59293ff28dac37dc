#pragma once

#include "chat/chat_controls.h"
#include "mainwindow/layout_scale.h"
#include "mainwindow/table_bars.h"
#include "props/reward_controls.h"
#include "table/seat_controls.h"
#include "video/video_controls.h"
#include "video/video_state.h"

namespace mainwindow {

// The seat video frames, views, "open video" icons and command strips, all hidden; placed against
// the seat ornaments, the top bar and the seat heads.
void LayoutSeatVideo(video::VideoControls& v, const TableBars& bars, const table::SeatControls& seats,
                     LayoutScale s);

// Opens the own camera as a preview over the own seat head, with the props label around it. Without
// a camera the preview stays hidden and the ticker says so.
void StartCameraPreview(video::VideoControls& v, const table::SeatControls& seats, props::RewardControls& r,
                        chat::ChatControls& chat, LayoutScale s, video::VideoState& state);

}  // namespace mainwindow
