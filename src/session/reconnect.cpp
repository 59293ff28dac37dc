#include "session/reconnect.h"

#include "app/client.h"
#include "app/leave.h"
#include "props/prop_plugin_life.h"
#include "protocol/login_messages.h"
#include "session/hall_link.h"
#include "session/login.h"
#include "session/program_title.h"
#include "session/proxy.h"

namespace session {
namespace {

constexpr double kLayeredAlpha = 200.0 / 255.0;

void ShowSeconds(app::FrmReconnect& form, int secs) {
  form.lbTime.Caption = QString::number(secs) + QStringLiteral(" 秒后自动重连");
}

void ShowOnly(Client& c, const QString& line) {
  mainwindow::MainForm& form = c.mainForm();
  form.chat.Sysmsg[0].Clear();
  form.chat.Sysmsg[1].Clear();
  form.chat.Sysmsg[0].AddItem(line);
}

// Ends the process.
void GiveUp(Client& c, const QString& text) {
  c.platform().messageBox.Show(kProgramTitle, text);
  EndBackToHall(c.session);
}

}  // namespace

bool InReconnectFlow(Client& c) {
  return c.data.reconnectFlow;
}

void EndReconnectFlow(Client& c) {
  c.data.reconnectFlow = false;
  if (c.frmReconnect().Loaded()) c.frmReconnect().Unload();
}

void ReconnectServer(Client& c, protocol::CommandFrame& frame) {
  SessionData& d = c.data;
  platform::Socket& socket = c.mainForm().Winsock1;
  d.reconnectFlow = true;
  ShowOnly(c, QStringLiteral("正在重新连接服务器..."));
  protocol::MakeReconnectLogin(frame, d.SessionToken, d.SessionNumber);
  d.proxyStageDone = true;
  c.session.connectWait.Stop();
  socket.Close();
  if (d.proxyType == kProxyDirect) {
    StartDirectConnect(c.session);
  } else if (d.proxyType == kProxySocks5) {
    d.loginPending = false;
    ConnectViaProxy(c.session);
  }
}

void HandleReconnectAnswer(Client& c, const protocol::CommandFrame& frame) {
  if (!protocol::ReadReconnectAnswer(frame).accepted) {
    if (c.props.Prop_State > 0) props::ExitPropPlugin(c, 0);
    GiveUp(c, QStringLiteral("重连服务器失败，退出后请重新入座！"));
    return;
  }
  c.data.loggedIn = true;
  c.data.longLeaveWait = true;
  ShowOnly(c, QStringLiteral("正在重连服务器，请等待...！"));
  if (c.props.Prop_State > 0) c.propsPlugin().rec_state(3, true);
}

namespace frmReconnect {

void Form_Load(Client& c) {
  app::FrmReconnect& form = c.frmReconnect().Get();
  form.widget()->setWindowOpacity(kLayeredAlpha);
  for (forms::Image* button : {&form.pbReconnect, &form.pbCancel}) {
    button->Stretch = true;
    button->Width = 65 * forms::kTwipsPerPixel;
    button->Height = 30 * forms::kTwipsPerPixel;
  }
  resources::LoadResPicture(c.pictures, 170, "GIF", form.pbReconnect);
  resources::LoadResPicture(c.pictures, 172, "GIF", form.pbCancel);
  c.data.reconnectTries = 0;
  c.data.reconnectSecs = 0;
  ShowSeconds(form, c.data.reconnectSecs);
  form.TimerReconnect.Enabled = true;
  form.TimerCount.Enabled = false;
}

void TimerReconnect_Timer(Client& c) {
  app::FrmReconnect& form = c.frmReconnect().Get();
  ShowSeconds(form, --c.data.reconnectSecs);
  if (c.data.reconnectSecs >= 1) return;
  form.TimerReconnect.Enabled = false;
  c.data.reconnectSecs = 0;
  ShowSeconds(form, 0);
  form.TimerCount.Enabled = true;
  form.Hide();
}

void TimerCount_Timer(Client& c) {
  SessionData& d = c.data;
  // Through a proxy the connection stands only once the tunnel is up; until then the exchange
  // runs on. A leave clears reconnectAllowed: the table is given up, so the flow ends with it.
  const bool connected = c.mainForm().Winsock1.State() == platform::kSocketConnected;
  if (connected && !d.proxyStageDone && d.reconnectAllowed) return;
  if (connected || !d.reconnectAllowed) {
    c.frmReconnect().Get().TimerCount.Enabled = false;
    c.frmReconnect().Unload();
    return;
  }
  if (d.reconnectTries < kMaxReconnectTries) {
    ++d.reconnectTries;
    ReconnectServer(c, d.LoginFrame);
    return;
  }
  GiveUp(c, QStringLiteral("重连失败，请检查您的网络！"));
}

void pbReconnect_Click(Client& c) {
  TimerCount_Timer(c);
}

void pbCancel_Click(Client& c) {
  c.frmReconnect().Unload();
  app::LeaveTableForHall(c);
}

}  // namespace frmReconnect
}  // namespace session
