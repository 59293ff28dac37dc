#include "mainwindow/main_form_events.h"

#include "app/client.h"
#include "app/main_loop.h"
#include "session/keep_alive.h"
#include "table/table_animations.h"

namespace mainwindow {

void WireMainForm(Client& c, MainForm& form) {
  form.TimerBong.OnTimer = [&c] { app::TimerBong_Timer(c); };
  form.TimerKeepAlive.OnTimer = [&c] { session::SendKeepAlive(c.data, c.table.Seats[0].SeatBit); };
  form.animations.Timer_ani.OnTimer = [&c, &form] { table::Timer_ani_Timer(form.animations, c.table); };
  form.animations.TimerShuffle.OnTimer = [&c, &form] { table::TimerShuffle_Timer(form.animations, c.table); };
}

}  // namespace mainwindow
