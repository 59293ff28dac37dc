#pragma once

#include "table/seat_controls.h"
#include "ui/layout_scale.h"
#include "ui/table_bars.h"
#include "video/video_controls.h"

namespace video {

// The seat video frames, views, "open video" icons and command strips, all hidden; placed against
// the seat ornaments, the top bar and the seat heads.
void LayoutSeatVideo(VideoControls& v, const ui::TableBars& bars, const table::SeatControls& seats,
                     ui::LayoutScale s);

}  // namespace video
