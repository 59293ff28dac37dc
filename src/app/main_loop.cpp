#include "app/main_loop.h"

#include "app/client.h"
#include "app/countdown_steps.h"
#include "app/tick_hooks.h"
#include "props/props.h"
#include "session/login.h"
#include "session/net_steps.h"
#include "session/watchdog.h"
#include "table/table.h"

namespace app {
namespace {

void RaiseCounters(session::SessionData& d) {
  ++d.sendTicks;
  ++d.recvTicks;
  ++d.loginTicks;
  ++d.blinkTicks;
  ++d.watchdogTicks;
  ++d.secondTicks;
  ++d.bubbleTicks;
}

void Countdowns(Client& c) {
  session::SessionData& d = c.data;
  const table::TableState& t = c.table().state;
  if (t.showHandAsked && d.loggedIn && d.secondTicks >= 20) ShowHandCountdownStep(c);
  if (t.callCardCountdownOn && d.loggedIn && d.secondTicks >= 20) CallCardCountdownStep(c);
  if (d.secondTicks >= 20) d.secondTicks = 0;
  if (d.loggedIn && t.playCountdownOn) PlayCountdownStep(c);
  if (d.loggedIn && t.readyCountdownOn) ReadyCountdownStep(c);
}

// Steps 3 to 12 of the tick.
void RunSteps(Client& c) {
  session::SessionData& d = c.data;
  PerTickHooksStep(c);

  if (d.sendTicks >= 1 && d.sendPending) session::SendStep(c.session);
  if (d.sendTicks >= 1) d.sendTicks = 0;

  if (d.recvTicks >= 2 && d.recvArrived) session::ReceiveStep(c.session);
  if (d.recvTicks >= 2) d.recvTicks = 0;

  if (d.loginTicks >= 4 && d.loginPending && d.RecvRing.Empty()) session::LoginStep(c.session);
  if (d.loginTicks >= 4) d.loginTicks = 0;

  if (d.blinkTicks >= 8 && d.chatBlinkOn) ChatBlinkStep(c);
  if (d.blinkTicks >= 8) d.blinkTicks = 0;

  Countdowns(c);

  if (d.watchdogTicks >= 1 && d.sessionUp) session::WatchdogStep(c.session);
  if (d.watchdogTicks >= 1) d.watchdogTicks = 0;

  if (d.bubbleTicks >= 20 && c.table().state.speakBubbleOn) SpeechBubbleStep(c);
  if (d.bubbleTicks >= 20) d.bubbleTicks = 0;

  if (c.props().state.Prop_Ready && PropsPluginStep(c) == TickFlow::SkipRest) return;

  EmoticonStep(c);
  VipBadgeStep(c);
}

}  // namespace

void TimerBong_Timer(Client& c) {
  mainwindow::MainForm& form = c.mainForm();
  form.TimerBong.Enabled = false;
  RaiseCounters(c.data);
  RunSteps(c);
  form.TimerBong.Enabled = true;
}

}  // namespace app
