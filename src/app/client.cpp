#include "app/client.h"

#include "app/command_routes.h"
#include "mainwindow/main_form_events.h"

namespace {

// The command line counts without the blanks around it.
QString TrimBlanks(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first] == u' ') ++first;
  while (last > first && text[last - 1] == u' ') --last;
  return text.mid(first, last - first);
}

}  // namespace

Client::Client(platform::Platform& platform)
    : session(platform, sessionEvents_), sound(platform.wave), platform_(platform), mainForm_([this] {
        auto form = std::make_unique<mainwindow::MainForm>(platform_.clock, platform_.socket, platform_.http,
                                                           platform_.camera);
        mainwindow::WireMainForm(*this, *form);
        return form;
      }) {
  app::FillCommandRoutes(*this, commandRoutes_);
}

void Client::Start(const QString& commandLine) {
  if (TrimBlanks(commandLine).isEmpty()) {
    platform_.messageBox.Show("警告", "本游戏需从游戏大厅中启动！");
    platform_.processEnd.End(0);
  }
}
