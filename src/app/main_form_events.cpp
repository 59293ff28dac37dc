/*
 * Connects the table window's timers, window events and controls to their handlers by storing
 * lambdas in event slots. The window factory in Program calls it after AttachControls. The
 * handlers reach their state through the Program, so it must outlive the window, and the table,
 * chat and other owners must exist before the window is first created.
 */
#include "app/main_form_events.h"

#include "app/main_loop.h"
#include "app/pointer_events.h"
#include "app/program.h"
#include "app/shut_down.h"
#include "app/table_buttons.h"
#include "app/table_keys.h"
#include "app/table_window.h"
#include "app/title_bar_events.h"
#include "chat/chat_input.h"
#include "mainwindow/title_bar.h"
#include "props/prop_events.h"
#include "rewards/reward_events.h"
#include "session/keep_alive.h"
#include "table/animation_controls.h"
#include "table/display/table_animations.h"
#include "table/player/play_events.h"
#include "table/table.h"
#include "video/video_events.h"

namespace app {

void WireMainForm(Program& c, mainwindow::MainForm& form) {
  form.TimerBong.OnTimer = [&c] { app::TimerBong_Timer(c); };
  // The seat bit is read when the timer fires, not here, so a change of seat reaches the next
  // keep-alive.
  form.TimerKeepAlive.OnTimer = [&c] { session::SendKeepAlive(c.data, c.table().state.Seats[0].SeatBit); };
  form.Resize = [&c] { app::Form_Resize(c); };
  form.Activate = [&c] { app::Form_Activate(c); };
  form.Unload = [&c] { app::MainForm_Unload(c); };
  form.MouseMove = [&form](int, int, double, double) { mainwindow::RestoreTitleButtons(form.title); };
  mainwindow::WireTitleBar(form.title);
  WireTitleBarClicks(c, form.title);
  c.table().animations().Timer_ani.OnTimer = [&c] {
    table::Timer_ani_Timer(c.table().animations(), c.table().state);
  };
  c.table().animations().TimerShuffle.OnTimer = [&c] {
    table::TimerShuffle_Timer(c.table().animations(), c.table().state);
  };
  table::WirePlayControls(c, form.Pic1, form.Pic2);
  WirePointerEvents(c, form);
  WireTableButtons(c);
  WireTableKeys(c, form);
  video::WireVideoEvents(c, form);
  chat::WireChatInput(c);
  props::WirePropControls(c);
  rewards::WireRewardControls(c);
}

}  // namespace app
