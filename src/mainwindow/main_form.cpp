#include "mainwindow/main_form.h"

namespace mainwindow {

MainForm::MainForm(platform::Clock& clock, platform::Socket& socket, platform::HttpClient& http,
                   platform::Camera& camera)
    : Form(clock), ads(Pic1, http), video(Pic1, camera), Winsock1(socket) {
  Caption = QStringLiteral("Pelsa逮Tolvek");
  TimerBong.Enabled = false;
  TimerBong.Interval = 50;
  TimerKeepAlive.Enabled = false;
  TimerKeepAlive.Interval = 5000;
  TimerMusic.Enabled = false;
  TimerMusic.Interval = 500;
  Pic2.Visible = false;
}

}  // namespace mainwindow
