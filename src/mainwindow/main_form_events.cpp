/*
 * Connects the two timers and the play controls to their handlers; the timer lambdas hold c by
 * reference, so it must outlive them.
 */
#include "mainwindow/main_form_events.h"

#include "app/client.h"
#include "app/main_loop.h"
#include "session/keep_alive.h"
#include "table/play_events.h"

namespace mainwindow {

void WireMainForm(Client& c, MainForm& form) {
  form.TimerBong.OnTimer = [&c] { app::TimerBong_Timer(c); };
  form.TimerKeepAlive.OnTimer = [&c] { session::SendKeepAlive(c.data, c.table.Seats[0].SeatBit); };
  table::WirePlayControls(c, form);
}

}  // namespace mainwindow
