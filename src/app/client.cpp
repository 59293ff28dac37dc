/*
 * Puts the program together: the constructor builds the subsystems at once but gives each window
 * only a function that creates it on first use. Those functions capture the client and reach the
 * subsystems through it, so none may run before the constructor has filled the members they use.
 * Starting is handed to the table window's load step, and the list of program windows is filled in
 * by their owners in turn.
 */
#include "app/client.h"

#include "app/attach_controls.h"
#include "app/command_routes.h"
#include "app/exit_form.h"
#include "app/main_form_events.h"
#include "app/other_exit_form.h"
#include "app/reconnect_form.h"
#include "app/start_up.h"
#include "chat/chat.h"
#include "mainwindow/rules_window.h"
#include "mainwindow/settings_window.h"
#include "match/match.h"
#include "props/props.h"
#include "rewards/rewards.h"
#include "table/table.h"
#include "ui/program_windows.h"
#include "ui/window_placement.h"
#include "video/video.h"

Client::Client(platform::Platform& platform)
    : session(platform, sessionEvents_),
      sound(platform.waveOutput),
      platform_(platform),
      mainForm_([this] {
        auto form = std::make_unique<mainwindow::MainForm>(platform_.clock, platform_.http);
        // Uses the subsystems, which are constructed after mainForm_; this works because the form
        // is created on first use and not here.
        app::AttachControls(*this, *form);
        app::WireMainForm(*this, *form);
        return form;
      }),
      table_(std::make_unique<table::Table>(*this)),
      chat_(std::make_unique<chat::Chat>(*this)),
      props_(std::make_unique<props::Props>()),
      rewards_(std::make_unique<rewards::Rewards>(*this)),
      video_(std::make_unique<video::Video>(*this)),
      match_(std::make_unique<match::Match>(platform.http)),
      frmExit_([this] { return app::CreateExitForm(*this); }),
      frmOtherExit_([this] { return app::CreateOtherExitForm(*this); }),
      frmReconnect_([this] { return app::CreateReconnectForm(*this); }),
      rulesContext_(new mainwindow::RulesContext{platform_.clock, pictures, programFolder}),
      rule_([this] {
        // The folder can be changed after construction, so it is taken again just before the
        // window is created.
        rulesContext_->programFolder = programFolder;
        auto rules = mainwindow::CreateRulesForm(*rulesContext_);
        // It first stands over the table; afterwards where the player drags it.
        ui::CentreOnTable(mainForm(), *rules);
        return rules;
      }),
      settingsContext_(new mainwindow::SettingsContext{
          platform_.clock, pictures, sound,
          [this](bool SystemSoundOn) {
            propsPlugin().rec_state(props::PluginReport::Sound, SystemSoundOn, std::nullopt);
          },
          window.ScaleX, window.TableColorOn,
          [this] {
            // Looked up when called, because mainForm() creates the table window if there is none
            // yet.
            mainwindow::MainForm& form = mainForm();
            return mainwindow::TableBackgrounds{form.Pic1, form.pic3, form.pic4};
          }}),
      VosSet_([this] { return mainwindow::CreateSettingsForm(*settingsContext_); }) {
  app::FillCommandRoutes(commandRoutes_);
  table_->Listen(tableListeners_);
}

// Defined here, where the subsystems' types are complete: the header only declares them, and
// unique_ptr needs the whole type to delete one.
Client::~Client() = default;

props::PropsPlugin& Client::propsPlugin() {
  return props_->plugin();
}

void Client::setPropsPlugin(std::unique_ptr<props::PropsPlugin> plugin) {
  props_->setPlugin(std::move(plugin));
}

void Client::Start(std::string_view commandLine) {
  app::Form_Load(*this, commandLine);
}

ui::ProgramWindows Client::programWindows() {
  // These point to the window holders, not to the forms, so filling them in creates no window;
  // they hold as long as the client lives.
  ui::ProgramWindows w{.frmExit = &frmExit_,
                       .rule = &rule_,
                       .VosSet = &VosSet_,
                       .frmOtherExit = &frmOtherExit_,
                       .frmReconnect = &frmReconnect_};
  table_->AddProgramWindows(w);
  chat_->AddProgramWindows(w);
  rewards_->AddProgramWindows(w);
  video_->AddProgramWindows(w);
  return w;
}
