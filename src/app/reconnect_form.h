#pragma once

#include <memory>

#include "platform/clock.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/timer.h"

class Client;

namespace app {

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
std::unique_ptr<FrmReconnect> CreateReconnectForm(Client& c);

}  // namespace app
