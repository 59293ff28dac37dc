#pragma once

#include <QCoreApplication>
#include <QString>
#include <memory>
#include <string>
#include <string_view>

#include "app/client_session_events.h"
#include "app/command_routes.h"
#include "app/exit_form.h"
#include "app/other_exit_form.h"
#include "app/reconnect_form.h"
#include "chat/chat_state.h"
#include "chat/talk_window.h"
#include "mainwindow/main_form.h"
#include "mainwindow/player_card.h"
#include "mainwindow/rules_window.h"
#include "mainwindow/settings_window.h"
#include "mainwindow/window_flags.h"
#include "mainwindow/window_state.h"
#include "platform/forms/window.h"
#include "platform/platform.h"
#include "props/prop_state.h"
#include "props/props_plugin.h"
#include "props/reward_flags.h"
#include "resources/picture_loader.h"
#include "resources/sound_player.h"
#include "session/session.h"
#include "table/hero_window.h"
#include "table/refused_play_notice.h"
#include "table/score_window.h"
#include "table/table_state.h"
#include "video/video_state.h"
#include "video/zoom_window.h"

// The program: it owns the platform it runs on and, as they come, the state of every subsystem
// and every window, each window created on first use. A test builds a fresh Client on fakes.
class Client {
 public:
  explicit Client(platform::Platform& platform);
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  platform::Platform& platform() const { return platform_; }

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
  // The score sheet of a hand and the scoreboard of the stay, each created on first use.
  forms::Window<table::ScoreForm>& Score() { return Score_; }
  forms::Window<table::HeroForm>& Hero() { return Hero_; }
  // Where the dispatcher sends the commands the session does not handle itself.
  const app::CommandRoutes& commandRoutes() const { return commandRoutes_; }
  // The notice of a refused play or call, created on its first use.
  forms::Window<table::ChuPaiForm>& ChuPai() { return ChuPai_; }
  // The chat history, created on first use.
  forms::Window<chat::TalkForm>& Talk() { return Talk_; }
  // The video zoom windows: frm_Local, then frm_Remote1..4.
  video::ZoomWindows& zoomWindows() { return zoomWindows_; }

  // The props plug-in (Prop_Obj); NoPropsPlugin until one is started.
  props::PropsPlugin& propsPlugin() { return *propsPlugin_; }
  void setPropsPlugin(std::unique_ptr<props::PropsPlugin> plugin) { propsPlugin_ = std::move(plugin); }

  // The player card popup, created on first use.
  forms::Window<mainwindow::InformationForm>& Information() { return Information_; }

  // The program start, given the command line the hall passes ("$"-separated fields, UTF-8): the
  // table window's load step. Without one the program was not started by the hall: it says so and
  // ends.
  void Start(std::string_view commandLine);
  // The program-wide windows the table window's state acts on.
  mainwindow::ProgramWindows programWindows();

  // The connection, which reports to the table window through sessionEvents_.
  session::Session session;
  // The session's state.
  session::SessionData& data = session.data;
  table::TableState table;
  mainwindow::WindowFlags window;
  props::PropState props;
  props::RewardFlags rewards;
  resources::PictureState pictures;
  resources::SoundState sound;
  video::VideoState video;
  // The folder of the executable, which holds the program's own files.
  std::string programFolder = QCoreApplication::applicationDirPath().toStdString();

  // The chat input's state.
  chat::ChatState chat;

 private:
  app::ClientSessionEvents sessionEvents_{*this};
  platform::Platform& platform_;
  forms::Window<mainwindow::MainForm> mainForm_;
  forms::Window<app::ExitForm> frmExit_{[this] { return app::CreateExitForm(*this); }};
  forms::Window<app::OtherExitForm> frmOtherExit_{[this] { return app::CreateOtherExitForm(*this); }};
  std::unique_ptr<props::PropsPlugin> propsPlugin_ = std::make_unique<props::NoPropsPlugin>();
  forms::Window<app::FrmReconnect> frmReconnect_{[this] { return app::CreateReconnectForm(*this); }};
  mainwindow::RulesContext rulesContext_{platform_.clock, pictures, programFolder};
  forms::Window<mainwindow::RulesForm> rule_{[this] {
    rulesContext_.programFolder = programFolder;
    return mainwindow::CreateRulesForm(rulesContext_);
  }};
  mainwindow::SettingsContext settingsContext_{
      platform_.clock,
      pictures,
      sound,
      props,
      [this]() -> props::PropsPlugin& { return propsPlugin(); },
      window.ScaleX,
      window.TableColorOn,
      [this] {
        mainwindow::MainForm& form = mainForm();
        return mainwindow::TableBackgrounds{form.Pic1, form.pic3, form.pic4};
      }};
  forms::Window<mainwindow::SettingsForm> VosSet_{
      [this] { return mainwindow::CreateSettingsForm(settingsContext_); }};
  app::CommandRoutes commandRoutes_;
  forms::Window<table::ChuPaiForm> ChuPai_{[this] { return table::CreateChuPaiForm(*this); }};
  forms::Window<table::ScoreForm> Score_{[this] { return table::CreateScoreForm(*this); }};
  forms::Window<table::HeroForm> Hero_{[this] { return table::CreateHeroForm(*this); }};

  // The player card popup.
  forms::Window<mainwindow::InformationForm> Information_{
      [this] { return mainwindow::CreateInformationForm(*this); }};
  // The chat history window.
  forms::Window<chat::TalkForm> Talk_{[this] { return chat::CreateTalkForm(*this); }};
  video::ZoomWindows zoomWindows_{*this};
};
