#pragma once

#include <QCoreApplication>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "app/client_session_events.h"
#include "app/command_routes.h"
#include "app/site_settings.h"
#include "app/table_listeners.h"
#include "mainwindow/main_form.h"
#include "platform/forms/window.h"
#include "platform/platform.h"
#include "protocol/chat_messages.h"
#include "protocol/command_frame.h"
#include "resources/picture_loader.h"
#include "resources/sound_player.h"
#include "session/session.h"
#include "ui/program_windows.h"
#include "ui/system_lines.h"
#include "ui/window_flags.h"

namespace app {
class ExitForm;
class FrmReconnect;
class OtherExitForm;
}  // namespace app
namespace chat {
class Chat;
}
namespace forms {
class Control;
}
namespace match {
class Match;
}
namespace mainwindow {
class RulesForm;
struct RulesContext;
class SettingsForm;
struct SettingsContext;
}  // namespace mainwindow
namespace props {
class Props;
class PropsPlugin;
}  // namespace props
namespace rewards {
class Rewards;
}
namespace table {
class Table;
}
namespace video {
class Video;
}

// The program: it owns the platform it runs on, the table window, the app's own windows and one
// owner per subsystem, each holding that subsystem's state and windows. A file that reaches into a
// subsystem includes its owner's header. A test builds a fresh Client on fakes.
class Client {
 public:
  explicit Client(platform::Platform& platform);
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  platform::Platform& platform() const { return platform_; }

  // The subsystems.
  table::Table& table() { return *table_; }
  const table::Table& table() const { return *table_; }
  chat::Chat& chat() { return *chat_; }
  const chat::Chat& chat() const { return *chat_; }
  props::Props& props() { return *props_; }
  const props::Props& props() const { return *props_; }
  rewards::Rewards& rewards() { return *rewards_; }
  const rewards::Rewards& rewards() const { return *rewards_; }
  video::Video& video() { return *video_; }
  const video::Video& video() const { return *video_; }
  match::Match& match() { return *match_; }
  const match::Match& match() const { return *match_; }

  // The table window, created on first use.
  mainwindow::MainForm& mainForm() { return mainForm_.Get(); }
  forms::Window<mainwindow::MainForm>& mainFormWindow() { return mainForm_; }
  // The leave dialogs, each created on its first use (Get) and unloaded with Unload.
  forms::Window<app::ExitForm>& frmExit() { return frmExit_; }
  forms::Window<app::OtherExitForm>& frmOtherExit() { return frmOtherExit_; }
  // The reconnect window, loaded hidden by the connection watchdog.
  forms::Window<app::FrmReconnect>& frmReconnect() { return frmReconnect_; }
  // The rules and settings windows, each created on first use.
  forms::Window<mainwindow::RulesForm>& rule() { return rule_; }
  forms::Window<mainwindow::SettingsForm>& VosSet() { return VosSet_; }
  // Where the dispatcher sends the commands the session does not handle itself.
  const app::CommandRoutes& commandRoutes() const { return commandRoutes_; }

  // The props plug-in (Prop_Obj), held by the props subsystem.
  props::PropsPlugin& propsPlugin();
  void setPropsPlugin(std::unique_ptr<props::PropsPlugin> plugin);

  // The program start, given the command line the hall passes ("$"-separated fields, UTF-8): the
  // table window's load step. Without one the program was not started by the hall: it says so and
  // ends.
  void Start(std::string_view commandLine);
  // The program-wide windows the table window's state acts on, gathered from their owners.
  ui::ProgramWindows programWindows();

  // The ports: what the owners may ask of the session, the leave, the hall and the table window.
  // Sending: the session's senders with the own name and the table's turn check byte.
  void SendCommand(protocol::CommandFrame& frame);
  void SendCommandRecord(const protocol::CommandRecord& record);
  void SendMatchCmd(protocol::CommandFrame& frame);
  void SetChatText(const QString& text);  // the text the next chat frame carries
  // The session as the owners see it: read-only, live.
  bool LoggedIn() const;
  bool SessionUp() const;
  bool Connected() const;
  const std::string& ServerHost() const;
  // The session's share of a hand and of the table's own leave.
  void KeepSessionNumber(std::uint32_t number);  // hand start: kept for the reconnect
  // The plug-in frames of the next hand are held and a command 21 waits until the hand settles.
  void HoldFramesForSettlement();
  // Each held frame goes out unless still awaited; then the settlement's hold on the leave and on
  // the second kind of frame ends.
  void SendHeldFrames();
  void EndDeferredLeave();
  void MarkSessionDown();      // the session is down and the watchdog starts its count anew
  void ResetReconnectCount();  // the reconnect's tries and seconds start from nothing
  void CloseConnection();
  void ResetNetRings();
  // The leave requests.
  void ResetSeatsAndLeave();
  void ResetTableOnLeave();
  void SetOtherExitReason(const QString& reason);  // the other-exit notice's text, loading it
  void ShowOtherExitOverTable();
  void UnloadExitDialogIfShown();  // hand start: a visible exit dialog unloads
  // The hall.
  bool FindHallWindow();
  void MinimizeHallWindow();
  void RestoreHallWindow();
  void PostToHall(std::uint32_t message);
  // The table window: its place for the owners' windows, and what the owners may ask of it.
  const forms::Form& tableWindow();         // loads it on first use, as mainForm() does
  const forms::PictureBox& tableSurface();  // Pic1
  bool TableWindowMinimized();
  void MinimizeTableWindow();
  void BringTableWindowUp();  // a full table: the window normal, the hall minimised, the window shown
  void SetKeepAlive(bool on);
  bool KeepAliveOn();
  // Brings the table's controls given to the front in their order (its hand, its location bar and
  // title), then the chat icons and the store button over them, so that no card covers them.
  void RaiseTableMarkers(std::span<forms::Control* const> tableControls);
  void BossKey(ui::BossKeyVersion version);
  ui::SystemLines& systemLines();  // chat's ticker and history

  // The connection, which reports to the table window through sessionEvents_.
  session::Session session;
  // The session's state.
  session::SessionData& data = session.data;
  ui::WindowFlags window;
  resources::PictureState pictures;
  resources::SoundState sound;
  // The folder of the executable, which holds the program's own files.
  std::string programFolder = QCoreApplication::applicationDirPath().toStdString();

  // The site's web host and membership key, read at the start.
  app::SiteSettings settings;
  // The program is shutting down: animations stop and the goods pictures are no longer fetched.
  bool appClosing = false;

 private:
  app::ClientSessionEvents sessionEvents_{*this};
  platform::Platform& platform_;
  // Before the subsystems, so their controls and timers go before the window they lie on.
  forms::Window<mainwindow::MainForm> mainForm_;
  std::unique_ptr<table::Table> table_;
  std::unique_ptr<chat::Chat> chat_;
  std::unique_ptr<props::Props> props_;
  std::unique_ptr<rewards::Rewards> rewards_;
  std::unique_ptr<video::Video> video_;
  std::unique_ptr<match::Match> match_;
  forms::Window<app::ExitForm> frmExit_;
  forms::Window<app::OtherExitForm> frmOtherExit_;
  forms::Window<app::FrmReconnect> frmReconnect_;
  std::unique_ptr<mainwindow::RulesContext> rulesContext_;
  forms::Window<mainwindow::RulesForm> rule_;
  std::unique_ptr<mainwindow::SettingsContext> settingsContext_;
  forms::Window<mainwindow::SettingsForm> VosSet_;
  app::CommandRoutes commandRoutes_;
  std::unique_ptr<ui::SystemLines> systemLines_;
  app::TableListeners tableListeners_{*this};
};
