#pragma once

#include <memory>

#include "platform/clock.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/timer.h"

class Client;

namespace app {

class Program;

// frmReconnect: the reconnect window. It is loaded hidden when the connection drops; its countdown
// timer hands over to the attempt timer, and it never shows itself.
class FrmReconnect : public forms::Form {
 public:
  explicit FrmReconnect(platform::Clock& clock);

  forms::Timer TimerReconnect{*this};  // the countdown, 1 ms
  forms::Timer TimerCount{*this};      // one attempt every 3000 ms
  forms::Label lbTime{*this};
  forms::Label lbReconnect{*this};
  forms::Image pbReconnect{*this};  // reconnect now
  forms::Image pbCancel{*this};     // give up
};

// A new reconnect window with its load and timer events handed to their handlers.
std::unique_ptr<FrmReconnect> CreateReconnectForm(Program& c);

// Ends the reconnect flow; the window, if loaded, unloads with its timers.
void EndReconnectFlow(Program& c);

namespace frmReconnect {

void Form_Load(Program& c);
// The countdown: it ends on its first tick and hands over to TimerCount.
void TimerReconnect_Timer(Program& c);
// One attempt while the socket is not connected; the window unloads once it is (through a proxy,
// once the tunnel is up), and the client gives up after the last attempt.
void TimerCount_Timer(Program& c);
// Reconnect now: the attempt of the next TimerCount tick, made at once.
void pbReconnect_Click(Program& c);
// Give up: the window goes and the client leaves the table for the hall.
void pbCancel_Click(Program& c);

}  // namespace frmReconnect

}  // namespace app
