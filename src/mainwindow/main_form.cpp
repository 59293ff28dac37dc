#include "mainwindow/main_form.h"

namespace mainwindow {

MainForm::MainForm(platform::Clock& clock, platform::Socket& socket) : Form(clock), Winsock1(socket) {
  Caption = QStringLiteral("Pelsa逮Tolvek");
  TimerBong.Enabled = false;
  TimerBong.Interval = 50;
  TimerKeepAlive.Enabled = false;
  TimerKeepAlive.Interval = 5000;
  TimerMusic.Enabled = false;
  TimerMusic.Interval = 500;
}

}  // namespace mainwindow
