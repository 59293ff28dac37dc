#pragma once

#include "chat/chat_controls.h"
#include "mainwindow/advert_frames.h"
#include "mainwindow/title_bar.h"
#include "mainwindow/window_frame_controls.h"
#include "match/match_controls.h"
#include "platform/clock.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/timer.h"
#include "platform/http/http_client.h"
#include "platform/video/camera.h"
#include "props/prop_controls.h"
#include "rewards/reward_controls.h"
#include "table/animation_controls.h"
#include "table/card_controls.h"
#include "table/player/play_controls.h"
#include "table/seat_controls.h"
#include "ui/table_bars.h"
#include "video/video_controls.h"

namespace mainwindow {

// The table window: its timers, its frame, the table surface and, on it, the control groups of the
// subsystems. The groups are created from the back to the front: a later control lies over an
// earlier one until the layout changes the order.
class MainForm : public forms::Form {
 public:
  MainForm(platform::Clock& clock, platform::HttpClient& http, platform::Camera& camera);

  // The main loop (50 ms), the keep-alive (5000 ms) and the delayed second sound (500 ms); all start
  // off.
  forms::Timer TimerBong{*this};
  forms::Timer TimerKeepAlive{*this};
  forms::Timer TimerMusic{*this};

  WindowFrameControls frame{*this};
  // The table surface, in pixels of the 1024 x 768 design; every game control lies on it.
  forms::PictureBox Pic1{*this, forms::kPixelUnits};
  // Hidden; holds the 800 x 600 table background of the small layout.
  forms::PictureBox Pic2{*this, forms::kPixelUnits};

  // The control groups, each declared by the subsystem that draws it.
  ui::TableBars bars{Pic1};
  AdvertFrames ads;
  match::MatchControls match{Pic1};
  table::SeatControls seats{Pic1};
  rewards::RewardControls rewards{Pic1};
  props::PropControls props{*this, Pic1};
  video::VideoControls video;
  table::CardControls cards{Pic1};
  table::PlayControls play{Pic1};
  chat::ChatControls chat{Pic1};
  table::AnimationControls animations{Pic1};

  // The title bar of the window's own frame.
  TitleBar title{*this};
  // The full-size table backgrounds the settings window paints the surface with: green and blue.
  forms::PictureBox pic3{*this, forms::kPixelUnits};
  forms::PictureBox pic4{*this, forms::kPixelUnits};
};

}  // namespace mainwindow
