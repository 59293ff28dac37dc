#include "session/login_answer.h"

#include "app/client.h"
#include "platform/text/gbk_codec.h"
#include "protocol/login_messages.h"
#include "session/hall_link.h"

namespace session {
namespace {

constexpr int kKeepAliveMs = 5000;
constexpr int kBossKeyCountdown = 2;
// The host name of the maker's web site in the welcome line.
constexpr char kWelcomeSiteHost[] = "www.tolvek.example";

void ClearHeldFrames(SessionData& d) {
  d.holdNextFrameA = false;
  d.holdNextFrameB = false;
  d.HeldFrameA = protocol::CommandFrame();
  d.HeldFrameB = protocol::CommandFrame();
}

void Accepted(Client& c, const protocol::LoginAnswer& answer) {
  mainwindow::MainForm& form = c.mainForm();
  c.data.loggedIn = true;
  PostToHall(c.session, kHallQueryLeave);
  c.table.timeoutLimit = answer.timeoutLimit;
  form.chat.Sysmsg[0].Clear();
  form.chat.Sysmsg[1].Clear();
  form.chat.Sysmsg[0].AddItem(QStringLiteral("连接服务器成功！"));
  form.chat.Sysmsg[1].AddItem(QStringLiteral("欢迎进入") + QString::fromUtf8(kWelcomeSiteHost));
  c.data.reconnectAllowed = true;
  c.window.defaultCountdown = c.window.bossKeyShown ? kBossKeyCountdown : answer.turnSeconds * 3 / 2;
  c.data.welcomeText = QString::fromStdString(platform::text::DecodeGbk(answer.welcomeGbk));
  mainwindow::ShowWelcomePage(form.ads, c.data.welcomeText);
}

// Ends the process.
void Refused(Client& c, const protocol::LoginAnswer& answer) {
  mainwindow::MainForm& form = c.mainForm();
  PostToHall(c.session, kHallConnect);
  form.chat.Sysmsg[0].Clear();
  form.chat.Sysmsg[0].AddItem(answer.startFailed
                                  ? QStringLiteral("启动游戏失败，请重新在大厅就座后进入游戏！")
                                  : QStringLiteral("验证错误，请重新在大厅就座后进入游戏！"));
  EndBackToHall(c.session);
}

}  // namespace

void HandleLoginAnswer(Client& c, const protocol::CommandFrame& frame) {
  mainwindow::MainForm& form = c.mainForm();
  form.TimerKeepAlive.Enabled = true;
  c.data.loginSent = false;
  form.TimerKeepAlive.Interval = kKeepAliveMs;
  ClearHeldFrames(c.data);
  c.data.deferLeave = false;
  c.table.handDealt = false;
  c.table.cmd1Received = true;
  c.window.bossKeyActive = false;
  const protocol::LoginAnswer answer = protocol::ReadLoginAnswer(frame);
  if (answer.accepted) {
    Accepted(c, answer);
  } else {
    Refused(c, answer);
  }
}

}  // namespace session
