/*
 * Passes each session event on to the part of the program it concerns: system lines to the chat
 * controls, command frames to the route table, login and reconnect results to the timers, the
 * table state and the props plug-in. The class holds only a reference to Program, so whatever one
 * event leaves for a later one lives in the program's own state.
 */
#include "app/client_session_events.h"

#include "app/leave.h"
#include "app/program.h"
#include "app/reconnect_form.h"
#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "mainwindow/advert_frames.h"
#include "platform/text/gbk_text.h"
#include "props/prop_plugin_life.h"
#include "props/props.h"
#include "table/table.h"

namespace app {
namespace {

constexpr int kKeepAliveMs = 5000;
constexpr int kBossKeyCountdown = 2;

}  // namespace

void ClientSessionEvents::ClearSystemLines(int list) {
  c_.chat().controls().Sysmsg[list].Clear();
}

void ClientSessionEvents::SystemLine(int list, const QString& line) {
  c_.chat().controls().Sysmsg[list].AddItem(line);
}

void ClientSessionEvents::Dispatch(const protocol::CommandFrame& frame) {
  c_.commandRoutes().Dispatch(c_, frame);
}

// After the LeaveFrame the hall comes back.
void ClientSessionEvents::LeaveSent() {
  ReturnToHall(c_);
}

void ClientSessionEvents::LoginSent() {
  c_.propsPlugin().rec_state(props::PluginReport::Reconnect, true, std::nullopt);
}

// Every answer starts the keep-alive and a fresh hand; an accepted one brings the turn limits.
void ClientSessionEvents::LoginAnswered(const protocol::LoginAnswer& answer) {
  mainwindow::MainForm& form = c_.mainForm();
  form.TimerKeepAlive.Enabled = true;
  form.TimerKeepAlive.Interval = kKeepAliveMs;
  c_.table().state.handDealt = false;
  c_.table().state.handStartReceived = true;
  c_.window.bossKeyActive = false;
  // A refused login ends here: the timers and hand flags above are already set, while the turn
  // limits and the welcome page keep their earlier state.
  if (!answer.accepted) return;
  c_.table().state.timeoutLimit = answer.timeoutLimit;
  // The product is taken before the division, so 20 turn seconds give 60 / 2 = 30; an integer 3 /
  // 2 on its own would be 1.
  c_.window.defaultCountdown = c_.window.bossKeyShown ? kBossKeyCountdown : answer.turnSeconds * 3 / 2;
  mainwindow::ShowWelcomePage(form.ads, platform::text::GbkText(answer.welcomeGbk));
}

void ClientSessionEvents::ReconnectAnswered(bool accepted) {
  // Without a running plug-in neither outcome matters. A refusal ends a running one.
  if (!c_.props().running()) return;
  if (accepted) {
    c_.propsPlugin().rec_state(props::PluginReport::Reconnect, true, std::nullopt);
  } else {
    props::ExitPropPlugin(c_, 0);
  }
}

// Loading starts the countdown and the attempts; the window itself stays hidden.
void ClientSessionEvents::Dropped() {
  c_.frmReconnect().Get().Hide();
}

void ClientSessionEvents::ProxyTunnelUp() {
  c_.mainForm().TimerBong.Enabled = true;
}

}  // namespace app
