#include "app/client.h"

#include <vector>

#include "app/exit_form.h"
#include "app/leave.h"
#include "app/other_exit_form.h"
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

namespace {

// A held plug-in frame goes out once it is no longer awaited.
void SendHeldFrame(Client& c, protocol::CommandFrame& held, bool awaited) {
  if (held.commandCode() == protocol::CommandCode{} || awaited) return;
  protocol::CommandFrame frame = held;
  c.SendCommand(frame);
  held = protocol::CommandFrame();
}

}  // namespace

void Client::SendCommand(protocol::CommandFrame& frame) {
  app::SendCommand(*this, frame);
}

void Client::SendCommandRecord(const protocol::CommandRecord& record) {
  app::SendCommandRecord(*this, record);
}

void Client::SendMatchCmd(protocol::CommandFrame& frame) {
  app::SendMatchCmd(*this, frame);
}

void Client::SetChatText(const QString& text) {
  data.chatText = text;
}

bool Client::LoggedIn() const {
  return data.loggedIn;
}

bool Client::SessionUp() const {
  return data.sessionUp;
}

bool Client::Connected() const {
  return session::Connected(session);
}

const std::string& Client::ServerHost() const {
  return data.serverHost;
}

void Client::KeepSessionNumber(std::uint32_t number) {
  data.SessionNumber = number;
}

void Client::HoldFramesForSettlement() {
  data.holdNextFrameA = true;
  data.holdNextFrameB = true;
  data.HeldFrameA = protocol::CommandFrame();
  data.HeldFrameB = protocol::CommandFrame();
  data.deferLeave = true;
}

void Client::SendHeldFrames() {
  SendHeldFrame(*this, data.HeldFrameA, data.holdNextFrameA);
  SendHeldFrame(*this, data.HeldFrameB, data.holdNextFrameB);
  data.deferLeave = false;
  data.holdNextFrameB = false;
}

void Client::EndDeferredLeave() {
  data.deferLeave = false;
}

void Client::MarkSessionDown() {
  data.sessionUp = false;
  data.watchdogTicks = 0;
}

void Client::ResetReconnectCount() {
  data.reconnectTries = 0;
  data.reconnectSecs = 0;
}

void Client::CloseConnection() {
  session::CloseConnection(session);
}

void Client::ResetNetRings() {
  session::ResetNetRings(data);
}

void Client::ResetSeatsAndLeave() {
  app::ResetSeatsAndLeave(*this);
}

void Client::ResetTableOnLeave() {
  app::ResetTableOnLeave(*this);
}

void Client::SetOtherExitReason(const QString& reason) {
  frmOtherExit().Get().Label1.Caption = reason;
}

void Client::ShowOtherExitOverTable() {
  app::ShowOtherExitOverTable(*this);
}

void Client::UnloadExitDialogIfShown() {
  if (frmExit().Loaded() && frmExit().Get().Visible) frmExit().Unload();
}

bool Client::FindHallWindow() {
  return session::FindHallWindow(session);
}

void Client::MinimizeHallWindow() {
  session::MinimizeHallWindow(session);
}

void Client::RestoreHallWindow() {
  session::RestoreHallWindow(session);
}

void Client::PostToHall(std::uint32_t message) {
  session::PostToHall(session, message);
}

const forms::Form& Client::tableWindow() {
  return mainForm();
}

const forms::PictureBox& Client::tableSurface() {
  return mainForm().Pic1;
}

bool Client::TableWindowMinimized() {
  return mainForm().WindowState == forms::WindowState::Minimized;
}

void Client::MinimizeTableWindow() {
  mainForm().WindowState = forms::WindowState::Minimized;
}

void Client::BringTableWindowUp() {
  mainwindow::MainForm& form = mainForm();
  form.WindowState = forms::WindowState::Normal;
  session::MinimizeHallWindow(session);
  form.Show();
}

void Client::SetKeepAlive(bool on) {
  mainForm().TimerKeepAlive.Enabled = on;
}

bool Client::KeepAliveOn() {
  return mainForm().TimerKeepAlive.Enabled;
}

void Client::RaiseTableMarkers(std::span<forms::Control* const> tableControls) {
  chat::ChatControls& talk = chat().controls();
  std::vector<forms::Control*> stacked(tableControls.begin(), tableControls.end());
  stacked.insert(stacked.end(), {&talk.imgword1, &talk.imgword2, &rewards().controls().Bank});
  forms::RaiseInOrder(stacked);
}

void Client::BossKey(ui::BossKeyVersion version) {
  app::BossKey(*this, version);
}

ui::SystemLines& Client::systemLines() {
  // Made on first use: it only remembers the client.
  if (!systemLines_) systemLines_ = std::make_unique<chat::ChatSystemLines>(*this);
  return *systemLines_;
}
