#pragma once

#include <array>

#include "platform/clock.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/timer.h"
#include "platform/net/socket.h"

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

  // The two system message lists under the table.
  forms::ControlArray<forms::ListBox> Sysmsg{*this, 0, 1};

  // The nine table buttons: 1 the chat button, 2 the start button (AnNiuState(2) -1 = used).
  forms::ControlArray<forms::Image> AnNiu{*this, 0, 8};
  std::array<int, 9> AnNiuState{};

  // The clock picture and the seconds of the one visible countdown.
  forms::Image Time_Img{*this};
  forms::Label Number{*this};

  platform::Socket& Winsock1;
};

}  // namespace mainwindow
