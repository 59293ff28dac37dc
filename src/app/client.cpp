#include "app/client.h"

#include "app/start_up.h"
#include "mainwindow/main_form_events.h"

Client::Client(platform::Platform& platform)
    : session(platform, sessionEvents_), sound(platform.waveOutput), platform_(platform), mainForm_([this] {
        auto form = std::make_unique<mainwindow::MainForm>(platform_.clock, platform_.http, platform_.camera);
        mainwindow::WireMainForm(*this, *form);
        return form;
      }) {
  app::FillCommandRoutes(*this, commandRoutes_);
}

void Client::Start(std::string_view commandLine) {
  app::Form_Load(*this, commandLine);
}

mainwindow::ProgramWindows Client::programWindows() {
  return {.frm_Local = &zoomWindows_[video::kLocalZoom],
          .frm_Remote1 = &zoomWindows_[1],
          .frm_Remote2 = &zoomWindows_[2],
          .frm_Remote3 = &zoomWindows_[3],
          .frm_Remote4 = &zoomWindows_[4],
          .frmExit = &frmExit_,
          .Hero = &Hero_,
          .Information = &Information_,
          .rule = &rule_,
          .Score = &Score_,
          .Talk = &Talk_,
          .VosSet = &VosSet_,
          .frmOtherExit = &frmOtherExit_,
          .frmReconnect = &frmReconnect_};
}
