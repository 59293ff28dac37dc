/*
 * Runs the program's periodic work from one timer. A tick takes the session's arrivals, raises the
 * counters kept in the session, chat and table state, then runs the steps whose counter has
 * reached its threshold and whose switch is on. Countdowns and display steps come after sending,
 * receiving and login, so they see the state those steps left in the same tick.
 */
#include "app/main_loop.h"

#include "app/program.h"
#include "app/tick_hooks.h"
#include "chat/chat.h"
#include "chat/chat_tick_steps.h"
#include "props/props.h"
#include "session/login.h"
#include "session/net_steps.h"
#include "session/socket_events.h"
#include "session/watchdog.h"
#include "table/display/seat_tick_steps.h"
#include "table/player/countdown_steps.h"
#include "table/table.h"

namespace app {
namespace {

void RaiseCounters(Program& c) {
  session::SessionData& d = c.data;
  ++d.sendTicks;
  ++d.recvTicks;
  ++d.loginTicks;
  ++c.chat().state.blinkTicks;
  ++d.watchdogTicks;
  ++c.table().state.secondTicks;
  ++c.table().state.bubbleTicks;
}

void Countdowns(Program& c) {
  // Read once, so a countdown step that ended the login would not stop the later ones in this
  // tick.
  const bool loggedIn = c.data.loggedIn;
  table::TableState& t = c.table().state;
  if (t.showHandAsked && loggedIn && t.secondTicks >= 20) table::ShowHandCountdownStep(c);
  if (t.callCardCountdownOn && loggedIn && t.secondTicks >= 20) table::CallCardCountdownStep(c);
  // Both countdowns above share this counter, so it is reset after them; reset in between, the
  // second would miss its turn.
  if (t.secondTicks >= 20) t.secondTicks = 0;
  if (loggedIn && t.playCountdownOn) table::PlayCountdownStep(c);
  if (loggedIn && t.readyCountdownOn) table::ReadyCountdownStep(c);
}

// The steps of the tick after its counters, in this order, each when its counter and switch say so;
// a plug-in step that asks for it skips the emoticons and the VIP badges.
void RunSteps(Program& c) {
  session::SessionData& d = c.data;
  PerTickHooksStep(c);

  if (d.sendTicks >= 1 && d.sendPending) session::SendStep(c.session);
  if (d.sendTicks >= 1) d.sendTicks = 0;

  if (d.recvTicks >= 2 && d.recvArrived) session::ReceiveStep(c.session);
  // Reset even when nothing arrived: recvTicks goes 1, 2, 0, so the step gets its chance on every
  // second tick.
  if (d.recvTicks >= 2) d.recvTicks = 0;

  // Login waits for an empty RecvRing; if it is not empty on the fourth tick, the next chance
  // comes four ticks later.
  if (d.loginTicks >= 4 && d.loginPending && d.RecvRing.Empty()) session::LoginStep(c.session);
  if (d.loginTicks >= 4) d.loginTicks = 0;

  chat::ChatState& chatState = c.chat().state;
  if (chatState.blinkTicks >= 8 && chatState.chatBlinkOn) chat::ChatBlinkStep(c);
  if (chatState.blinkTicks >= 8) chatState.blinkTicks = 0;

  Countdowns(c);

  if (d.watchdogTicks >= 1 && d.sessionUp) session::WatchdogStep(c.session);
  if (d.watchdogTicks >= 1) d.watchdogTicks = 0;

  table::TableState& t = c.table().state;
  if (t.bubbleTicks >= 20 && t.speakBubbleOn) table::SpeechBubbleStep(c);
  if (t.bubbleTicks >= 20) t.bubbleTicks = 0;

  if (c.props().state.Prop_Ready && PropsPluginStep(c) == TickFlow::SkipRest) return;

  chat::EmoticonStep(c);
  table::VipBadgeStep(c);
}

}  // namespace

void TimerBong_Timer(Program& c) {
  mainwindow::MainForm& form = c.mainForm();
  form.TimerBong.Enabled = false;
  session::TakeArrivalsAtTick(c.session);
  RaiseCounters(c);
  RunSteps(c);
  form.TimerBong.Enabled = true;
}

}  // namespace app
