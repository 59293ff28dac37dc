#pragma once

#include "chat/chat_controls.h"
#include "mainwindow/title_bar.h"
#include "platform/clock.h"
#include "platform/forms/form.h"
#include "platform/forms/timer.h"
#include "platform/net/socket.h"
#include "table/play_controls.h"

namespace mainwindow {

// The table window: its timers, the controls the session drives, and the game socket.
class MainForm : public forms::Form {
 public:
  MainForm(platform::Clock& clock, platform::Socket& socket);

  // The main loop (50 ms), the keep-alive (5000 ms) and the delayed second sound (500 ms); all start
  // off.
  forms::Timer TimerBong{*this};
  forms::Timer TimerKeepAlive{*this};
  forms::Timer TimerMusic{*this};

  // The control groups, each declared by the subsystem that draws it.
  table::PlayControls play{*this};
  chat::ChatControls chat{*this};

  platform::Socket& Winsock1;

  // The title bar of the window's own frame.
  TitleBar title{*this};
};

}  // namespace mainwindow
