#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <span>
#include <string>

#include "client/downloads.h"
#include "client/site_settings.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"
#include "platform/platform.h"
#include "protocol/chat_messages.h"
#include "protocol/command_frame.h"
#include "resources/picture_loader.h"
#include "resources/sound_player.h"
#include "ui/program_windows.h"
#include "ui/system_lines.h"
#include "ui/window_flags.h"

namespace chat {
class Chat;
}
namespace match {
class Match;
}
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

// The root every subsystem takes: the platform it runs on, one owner per subsystem, each holding
// that subsystem's state and windows, the state they share, and the ports through which they ask
// for what lies outside them (the session, the leave, the hall, the table window). A file that
// reaches into a subsystem includes its owner's header. The composed program derives from it,
// creates the owners and implements the ports; a test builds that program on fakes.
class Client {
 public:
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

  // The props plug-in (Prop_Obj), held by the props subsystem.
  virtual props::PropsPlugin& propsPlugin() = 0;
  // The program-wide windows the table window's state acts on, gathered from their owners.
  virtual ui::ProgramWindows programWindows() = 0;
  virtual ui::SystemLines& systemLines() = 0;  // chat's ticker and history

  // The ports: what the owners may ask of the session, the leave, the hall and the table window.
  // Sending: the session's senders with the own name and the table's turn check byte.
  virtual void SendCommand(protocol::CommandFrame& frame) = 0;
  virtual void SendCommandRecord(const protocol::CommandRecord& record) = 0;
  virtual void SendMatchCmd(protocol::CommandFrame& frame) = 0;
  virtual void SetChatText(const QString& text) = 0;  // the text the next chat frame carries
  // The session as the owners see it: read-only, live.
  virtual bool LoggedIn() const = 0;
  virtual bool SessionUp() const = 0;
  virtual bool Connected() const = 0;
  virtual const std::string& ServerHost() const = 0;
  // The session's share of a hand and of the table's own leave.
  virtual void KeepSessionNumber(std::uint32_t number) = 0;  // hand start: kept for the reconnect
  // The plug-in frames of the next hand are held and a command 21 waits until the hand settles.
  virtual void HoldFramesForSettlement() = 0;
  // Each held frame goes out unless still awaited; then the settlement's hold on the leave and on
  // the second kind of frame ends.
  virtual void SendHeldFrames() = 0;
  virtual void EndDeferredLeave() = 0;
  virtual void MarkSessionDown() = 0;      // the session is down and the watchdog starts its count anew
  virtual void ResetReconnectCount() = 0;  // the reconnect's tries and seconds start from nothing
  virtual void CloseConnection() = 0;
  virtual void ResetNetRings() = 0;
  // The leave requests.
  virtual void ResetSeatsAndLeave() = 0;
  virtual void ResetTableOnLeave() = 0;
  virtual void SetOtherExitReason(const QString& reason) = 0;  // the other-exit notice's text, loading it
  virtual void ShowOtherExitOverTable() = 0;
  virtual void UnloadExitDialogIfShown() = 0;  // hand start: a visible exit dialog unloads
  // The hall.
  virtual bool FindHallWindow() = 0;
  virtual void MinimizeHallWindow() = 0;
  virtual void RestoreHallWindow() = 0;
  virtual void PostToHall(std::uint32_t message) = 0;
  // The table window: its place for the owners' windows, and what the owners may ask of it.
  virtual const forms::Form& tableWindow() = 0;         // loads it on first use
  virtual const forms::PictureBox& tableSurface() = 0;  // Pic1
  virtual bool TableWindowMinimized() = 0;
  virtual void MinimizeTableWindow() = 0;
  // A full table: the window normal, the hall minimised, the window shown.
  virtual void BringTableWindowUp() = 0;
  virtual void SetKeepAlive(bool on) = 0;
  virtual bool KeepAliveOn() = 0;
  // Brings the table's controls given to the front in their order (its hand, its location bar and
  // title), then the chat icons and the store button over them, so that no card covers them.
  virtual void RaiseTableMarkers(std::span<forms::Control* const> tableControls) = 0;
  virtual void BossKey(ui::BossKeyVersion version) = 0;

  ui::WindowFlags window;
  resources::PictureState pictures;
  resources::SoundState sound;
  // The folder of the executable, which holds the program's own files.
  std::string programFolder = QCoreApplication::applicationDirPath().toStdString();

  // The site's web host and membership key, read at the start.
  client::SiteSettings settings;
  // What the owners fetch over HTTP through, in place of the platform's client.
  client::Downloads downloads;
  // The program is shutting down: animations stop and the goods pictures are no longer fetched.
  bool appClosing = false;

 protected:
  explicit Client(platform::Platform& platform)
      : sound(platform.waveOutput), downloads(platform), platform_(platform) {}
  ~Client() = default;

  // The composer hands over each owner as it creates it, so an owner created later finds the
  // earlier ones; it keeps them alive as long as the root.
  void Register(table::Table& owner) { table_ = &owner; }
  void Register(chat::Chat& owner) { chat_ = &owner; }
  void Register(props::Props& owner) { props_ = &owner; }
  void Register(rewards::Rewards& owner) { rewards_ = &owner; }
  void Register(video::Video& owner) { video_ = &owner; }
  void Register(match::Match& owner) { match_ = &owner; }

 private:
  platform::Platform& platform_;
  table::Table* table_ = nullptr;
  chat::Chat* chat_ = nullptr;
  props::Props* props_ = nullptr;
  rewards::Rewards* rewards_ = nullptr;
  video::Video* video_ = nullptr;
  match::Match* match_ = nullptr;
};
