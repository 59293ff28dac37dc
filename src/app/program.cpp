/*
 * Composes the program from the root client, the session, the owners of table, chat, props,
 * rewards, video and match, and the windows. The owners are created and registered one by one
 * during construction, whereas the windows are only described by factories that run on first use.
 * Start then hands the command line to Form_Load.
 */
#include "app/program.h"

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

namespace app {

template <class Owner, class... Args>
std::unique_ptr<Owner> Program::Create(Args&&... args) {
  auto owner = std::make_unique<Owner>(std::forward<Args>(args)...);
  Register(*owner);
  return owner;
}

// Members are built in the order the class declares them, not in this list's. The mainForm_
// factory uses owners declared after it, so mainForm() must not be called until they exist.
Program::Program(platform::Platform& platform)
    : Client(platform),
      session(platform, sessionEvents_),
      mainForm_([this] {
        // The plain name platform would mean the constructor's parameter, which this lambda does
        // not capture.
        auto form = std::make_unique<mainwindow::MainForm>(this->platform().clock, downloads.welcomePage);
        AttachControls(*this, *form);
        WireMainForm(*this, *form);
        ui::KeepInFrontOfTable(programWindows(), *form);
        return form;
      }),
      table_(Create<table::Table>(*this)),
      chat_(Create<chat::Chat>(*this)),
      props_(Create<props::Props>()),
      rewards_(Create<rewards::Rewards>(*this)),
      video_(Create<video::Video>(*this)),
      match_(Create<match::Match>(downloads.tournamentFiles)),
      frmExit_([this] { return CreateExitForm(*this); }),
      frmOtherExit_([this] { return CreateOtherExitForm(*this); }),
      frmReconnect_([this] { return CreateReconnectForm(*this); }),
      rulesContext_(new mainwindow::RulesContext{platform.clock, pictures, programFolder}),
      rule_([this] {
        // The folder is copied again here, since it may have changed after the constructor built
        // the context.
        rulesContext_->programFolder = programFolder;
        auto rules = mainwindow::CreateRulesForm(*rulesContext_);
        // It first stands over the table; afterwards where the player drags it.
        ui::CentreOnTable(mainForm(), *rules);
        return rules;
      }),
      settingsContext_(new mainwindow::SettingsContext{
          platform.clock, pictures, sound,
          [this](bool SystemSoundOn) {
            propsPlugin().rec_state(props::PluginReport::Sound, SystemSoundOn, std::nullopt);
          },
          window.ScaleX, window.TableColorOn,
          [this] {
            // Fetched when asked for, as mainForm() creates the window and the constructor must
            // not do that yet.
            mainwindow::MainForm& form = mainForm();
            return mainwindow::TableBackgrounds{form.Pic1, form.pic3, form.pic4};
          }}),
      VosSet_([this] { return mainwindow::CreateSettingsForm(*settingsContext_); }) {
  FillCommandRoutes(commandRoutes_);
  table_->Listen(tableListeners_);
}

// Defined here, where the includes above make the owned types complete, which unique_ptr needs to
// delete them.
Program::~Program() = default;

props::PropsPlugin& Program::propsPlugin() {
  return props_->plugin();
}

void Program::setPropsPlugin(std::unique_ptr<props::PropsPlugin> plugin) {
  props_->setPlugin(std::move(plugin));
}

void Program::Start(std::string_view commandLine) {
  Form_Load(*this, commandLine);
}

ui::ProgramWindows Program::programWindows() {
  // These are addresses of the window holders, so listing them creates no window.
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

}  // namespace app
