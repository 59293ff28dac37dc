#pragma once

#include "mainwindow/layout_scale.h"
#include "mainwindow/table_bars.h"
#include "table/seat_controls.h"
#include "video/video_controls.h"

namespace app {

// The window's measures the layout's steps place controls by.
using mainwindow::HeightOf;
using mainwindow::LayoutScale;
using mainwindow::LeftOf;
using mainwindow::TableBars;
using mainwindow::TopOf;
using mainwindow::WidthOf;

// The seat video frames, views, "open video" icons and command strips, all hidden; placed against
// the seat ornaments, the top bar and the seat heads.
void LayoutSeatVideo(video::VideoControls& v, const TableBars& bars, const table::SeatControls& seats,
                     LayoutScale s);

}  // namespace app
