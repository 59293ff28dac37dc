#pragma once

#include <memory>
#include <string_view>

#include "app/client_session_events.h"
#include "app/command_routes.h"
#include "app/table_listeners.h"
#include "client/client.h"
#include "mainwindow/main_form.h"
#include "platform/forms/window.h"
#include "session/session.h"

namespace mainwindow {
class RulesForm;
struct RulesContext;
class SettingsForm;
struct SettingsContext;
}  // namespace mainwindow

namespace app {

class ExitForm;
class FrmReconnect;
class OtherExitForm;

// The composed program: the root with its owners, the connection, the table window and the app's
// own windows, and the ports the owners call implemented over them.
class Program final : public Client {
 public:
  explicit Program(platform::Platform& platform);
  ~Program();

  // The program start, given the command line the hall passes ("$"-separated fields, UTF-8): the
  // table window's load step. Without one the program was not started by the hall: it says so and
  // ends.
  void Start(std::string_view commandLine);

  // The table window, created on first use.
  mainwindow::MainForm& mainForm() { return mainForm_.Get(); }
  forms::Window<mainwindow::MainForm>& mainFormWindow() { return mainForm_; }
  // The leave dialogs, each created on its first use (Get) and unloaded with Unload.
  forms::Window<ExitForm>& frmExit() { return frmExit_; }
  forms::Window<OtherExitForm>& frmOtherExit() { return frmOtherExit_; }
  // The reconnect window, loaded hidden by the connection watchdog.
  forms::Window<FrmReconnect>& frmReconnect() { return frmReconnect_; }
  // The rules and settings windows, each created on first use.
  forms::Window<mainwindow::RulesForm>& rule() { return rule_; }
  forms::Window<mainwindow::SettingsForm>& VosSet() { return VosSet_; }
  // Where the dispatcher sends the commands the session does not handle itself.
  const CommandRoutes& commandRoutes() const { return commandRoutes_; }

  void setPropsPlugin(std::unique_ptr<props::PropsPlugin> plugin);

  props::PropsPlugin& propsPlugin() override;
  ui::ProgramWindows programWindows() override;
  ui::SystemLines& systemLines() override;

  void SendCommand(protocol::CommandFrame& frame) override;
  void SendCommandRecord(const protocol::CommandRecord& record) override;
  void SendMatchCmd(protocol::CommandFrame& frame) override;
  void SetChatText(const QString& text) override;
  bool LoggedIn() const override;
  bool SessionUp() const override;
  bool Connected() const override;
  const std::string& ServerHost() const override;
  void KeepSessionNumber(std::uint32_t number) override;
  void HoldFramesForSettlement() override;
  void SendHeldFrames() override;
  void EndDeferredLeave() override;
  void MarkSessionDown() override;
  void ResetReconnectCount() override;
  void CloseConnection() override;
  void ResetNetRings() override;
  void ResetSeatsAndLeave() override;
  void ResetTableOnLeave() override;
  void SetOtherExitReason(const QString& reason) override;
  void ShowOtherExitOverTable() override;
  void UnloadExitDialogIfShown() override;
  bool FindHallWindow() override;
  void MinimizeHallWindow() override;
  void RestoreHallWindow() override;
  void PostToHall(std::uint32_t message) override;
  const forms::Form& tableWindow() override;
  const forms::PictureBox& tableSurface() override;
  bool TableWindowMinimized() override;
  void MinimizeTableWindow() override;
  void BringTableWindowUp() override;
  void SetKeepAlive(bool on) override;
  bool KeepAliveOn() override;
  void RaiseTableMarkers(std::span<forms::Control* const> tableControls) override;
  void BossKey(ui::BossKeyVersion version) override;

  // The connection, which reports to the table window through sessionEvents_.
  session::Session session;
  // The session's state.
  session::SessionData& data = session.data;

 private:
  // Creates an owner and hands it to the root at once, so the owners created after it find it.
  template <class Owner, class... Args>
  std::unique_ptr<Owner> Create(Args&&... args);

  ClientSessionEvents sessionEvents_{*this};
  // Before the subsystems, so their controls and timers go before the window they lie on.
  forms::Window<mainwindow::MainForm> mainForm_;
  std::unique_ptr<table::Table> table_;
  std::unique_ptr<chat::Chat> chat_;
  std::unique_ptr<props::Props> props_;
  std::unique_ptr<rewards::Rewards> rewards_;
  std::unique_ptr<video::Video> video_;
  std::unique_ptr<match::Match> match_;
  forms::Window<ExitForm> frmExit_;
  forms::Window<OtherExitForm> frmOtherExit_;
  forms::Window<FrmReconnect> frmReconnect_;
  std::unique_ptr<mainwindow::RulesContext> rulesContext_;
  forms::Window<mainwindow::RulesForm> rule_;
  std::unique_ptr<mainwindow::SettingsContext> settingsContext_;
  forms::Window<mainwindow::SettingsForm> VosSet_;
  CommandRoutes commandRoutes_;
  std::unique_ptr<ui::SystemLines> systemLines_;
  TableListeners tableListeners_{*this};
};

}  // namespace app
