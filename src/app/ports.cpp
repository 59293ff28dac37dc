/*
 * Implements the ports through which the owners act on the connection, the windows and the hall.
 * The methods pass the call on to a function of the app or the session, or work directly on the
 * session data and the windows. Those for held frames share state: HoldFramesForSettlement empties
 * both slots and marks them awaited, and SendHeldFrames later sends what is filled and no longer
 * awaited.
 */
#include <vector>

#include "app/exit_form.h"
#include "app/leave.h"
#include "app/other_exit_form.h"
#include "app/program.h"
#include "app/senders.h"
#include "app/table_window.h"
#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "chat/chat_system_lines.h"
#include "platform/forms/stacking.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "session/connect_wait.h"
#include "session/hall_link.h"
#include "session/net_steps.h"

namespace app {
namespace {

// A held plug-in frame goes out once it is no longer awaited.
void SendHeldFrame(Program& c, protocol::CommandFrame& held, bool awaited) {
  // A default command code marks an empty slot; a frame still awaited stays where it is.
  if (held.commandCode() == protocol::CommandCode{} || awaited) return;
  // SendCommand takes a non-const reference and may change the frame, so it gets a copy.
  protocol::CommandFrame frame = held;
  c.SendCommand(frame);
  // Emptying the slot makes a second call return at the check above, so the frame is not sent
  // twice.
  held = protocol::CommandFrame();
}

}  // namespace

void Program::SendCommand(protocol::CommandFrame& frame) {
  // The app:: is needed: without it the name would find this member itself, which takes no
  // Program.
  app::SendCommand(*this, frame);
}

void Program::SendCommandRecord(const protocol::CommandRecord& record) {
  app::SendCommandRecord(*this, record);
}

void Program::SendMatchCmd(protocol::CommandFrame& frame) {
  app::SendMatchCmd(*this, frame);
}

void Program::SetChatText(const QString& text) {
  data.chatText = text;
}

bool Program::LoggedIn() const {
  return data.loggedIn;
}

bool Program::SessionUp() const {
  return data.sessionUp;
}

bool Program::Connected() const {
  return session::Connected(session);
}

const std::string& Program::ServerHost() const {
  return data.serverHost;
}

void Program::KeepSessionNumber(std::uint32_t number) {
  data.SessionNumber = number;
}

void Program::HoldFramesForSettlement() {
  data.holdNextFrameA = true;
  data.holdNextFrameB = true;
  // Frames left from an earlier settlement are dropped, or SendHeldFrames could send them as if
  // they were new.
  data.HeldFrameA = protocol::CommandFrame();
  data.HeldFrameB = protocol::CommandFrame();
  data.deferLeave = true;
}

void Program::SendHeldFrames() {
  SendHeldFrame(*this, data.HeldFrameA, data.holdNextFrameA);
  SendHeldFrame(*this, data.HeldFrameB, data.holdNextFrameB);
  data.deferLeave = false;
  // Cleared after the call that reads it; cleared before, a frame B still awaited would count as
  // ready.
  data.holdNextFrameB = false;
}

void Program::EndDeferredLeave() {
  data.deferLeave = false;
}

// The main loop runs the watchdog step only while sessionUp is set, so none follows until it is
// set again.
void Program::MarkSessionDown() {
  data.sessionUp = false;
  data.watchdogTicks = 0;
}

void Program::ResetReconnectCount() {
  data.reconnectTries = 0;
  data.reconnectSecs = 0;
}

void Program::CloseConnection() {
  session::CloseConnection(session);
}

void Program::ResetNetRings() {
  session::ResetNetRings(data);
}

void Program::ResetSeatsAndLeave() {
  app::ResetSeatsAndLeave(*this);
}

void Program::ResetTableOnLeave() {
  app::ResetTableOnLeave(*this);
}

void Program::SetOtherExitReason(const QString& reason) {
  frmOtherExit().Get().Label1.Caption = reason;
}

void Program::ShowOtherExitOverTable() {
  app::ShowOtherExitOverTable(*this);
}

void Program::UnloadExitDialogIfShown() {
  // Loaded is asked first, because Get would create the dialog just to find it hidden.
  if (frmExit().Loaded() && frmExit().Get().Visible) frmExit().Unload();
}

bool Program::FindHallWindow() {
  return session::FindHallWindow(session);
}

void Program::MinimizeHallWindow() {
  session::MinimizeHallWindow(session);
}

void Program::RestoreHallWindow() {
  session::RestoreHallWindow(session);
}

void Program::PostToHall(std::uint32_t message) {
  session::PostToHall(session, message);
}

const forms::Form& Program::tableWindow() {
  return mainForm();
}

const forms::PictureBox& Program::tableSurface() {
  return mainForm().Pic1;
}

bool Program::TableWindowMinimized() {
  return mainForm().WindowState == forms::WindowState::Minimized;
}

void Program::MinimizeTableWindow() {
  mainForm().WindowState = forms::WindowState::Minimized;
}

void Program::BringTableWindowUp() {
  mainwindow::MainForm& form = mainForm();
  form.WindowState = forms::WindowState::Normal;
  session::MinimizeHallWindow(session);
  form.Show();
}

void Program::SetKeepAlive(bool on) {
  mainForm().TimerKeepAlive.Enabled = on;
}

bool Program::KeepAliveOn() {
  return mainForm().TimerKeepAlive.Enabled;
}

void Program::RaiseTableMarkers(std::span<forms::Control* const> tableControls) {
  chat::ChatControls& talk = chat().controls();
  std::vector<forms::Control*> stacked(tableControls.begin(), tableControls.end());
  // Added last, so they are raised after the table's own controls and come to lie over them.
  stacked.insert(stacked.end(), {&talk.imgword1, &talk.imgword2, &rewards().controls().Bank});
  forms::RaiseInOrder(stacked);
}

void Program::BossKey(ui::BossKeyVersion version) {
  app::BossKey(*this, version);
}

ui::SystemLines& Program::systemLines() {
  // Made on first use: it only remembers the client.
  if (!systemLines_) systemLines_ = std::make_unique<chat::ChatSystemLines>(*this);
  return *systemLines_;
}

}  // namespace app
