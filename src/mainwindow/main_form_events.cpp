#include "mainwindow/main_form_events.h"

#include "app/client.h"
#include "app/main_loop.h"
#include "session/keep_alive.h"
#include "session/login.h"
#include "session/socket_events.h"

namespace mainwindow {

void WireMainForm(Client& c, MainForm& form) {
  form.TimerBong.OnTimer = [&c] { app::TimerBong_Timer(c); };
  form.TimerKeepAlive.OnTimer = [&c] { session::TimerKeepAlive_Timer(c); };
  form.Winsock1.onDataArrival = [&c](int bytesTotal) {
    session::Winsock1_DataArrival(c.session, bytesTotal);
  };
  form.Winsock1.onClose = [&c] { session::Winsock1_Close(c.session); };
  form.Winsock1.onConnectResult = [&c](platform::ConnectResult result) {
    session::Winsock1_ConnectResult(c.session, result);
  };
}

}  // namespace mainwindow
