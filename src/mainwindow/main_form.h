#pragma once

#include "mainwindow/advert_frames.h"
#include "mainwindow/title_bar.h"
#include "mainwindow/window_frame_controls.h"
#include "platform/clock.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/timer.h"
#include "platform/http/http_client.h"
#include "ui/table_bars.h"

namespace mainwindow {

// The table window: its timers, its frame, the table surface with its bars and advert frames, and
// the title bar. The subsystems create their control groups on the surface after these, from the
// back to the front: a later control lies over an earlier one until the layout changes the order.
class MainForm : public forms::Form {
 public:
  MainForm(platform::Clock& clock, platform::HttpClient& http);

  // The main loop (50 ms) and the keep-alive (5000 ms); both start off.
  forms::Timer TimerBong{*this};
  forms::Timer TimerKeepAlive{*this};

  WindowFrameControls frame{*this};
  // The table surface, in pixels of the 1024 x 768 design; every game control lies on it.
  forms::PictureBox Pic1{*this, forms::kPixelUnits};
  // Hidden; holds the 800 x 600 table background of the small layout.
  forms::PictureBox Pic2{*this, forms::kPixelUnits};

  // The bars and the advert frames, the first controls on the surface.
  ui::TableBars bars{Pic1};
  AdvertFrames ads;

  // The title bar of the window's own frame.
  TitleBar title{*this};
  // The full-size table backgrounds the settings window paints the surface with: green and blue.
  forms::PictureBox pic3{*this, forms::kPixelUnits};
  forms::PictureBox pic4{*this, forms::kPixelUnits};
};

}  // namespace mainwindow
