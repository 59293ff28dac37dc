#include "app/hall_window_proc.h"

#include "app/leave.h"
#include "app/program.h"
#include "app/reconnect_form.h"
#include "match/match.h"
#include "platform/hall/hall_messages.h"
#include "rewards/goods_window.h"
#include "session/hall_link.h"
#include "session/login.h"
#include "session/proxy.h"
#include "session/session.h"
#include "table/player/play_controls.h"
#include "table/table.h"
#include "table/table_reset.h"

namespace app {
namespace {

// The hall's leave: the server is told first, while the socket is still open.
void LeaveTable(Program& c) {
  if (session::Connected(c.session)) ResetSeatsAndLeave(c);
  ResetTableOnLeave(c);
}

// Nothing reaches a missing hall.
void AnswerHandQuery(Program& c) {
  session::PostToHall(c.session, c.table().state.inGame ? platform::kHallQueryHand : platform::kHallLeave);
}

// Answered with the reason the client stays, or by leaving the table.
void AnswerLeaveQuery(Program& c) {
  if (!session::FindHallWindow(c.session)) return;
  if (c.data.loginSent) {
    session::PostToHall(c.session, platform::kHallLoginBusy);
  } else if (c.table().state.inGame) {
    session::PostToHall(c.session, platform::kHallQueryHand);
  } else {
    LeaveTable(c);
    session::PostToHall(c.session, platform::kHallLeave);
  }
}

// The hall's connection replaces any session still up: closing its socket is no drop of the
// connection, so the watchdog must not answer it with a reconnect.
void EndSessionWatch(session::SessionData& d) {
  d.sessionUp = false;
  d.watchdogTicks = 0;
}

void ConnectDirect(Program& c) {
  mainwindow::MainForm& form = c.mainForm();
  EndSessionWatch(c.data);
  session::StartDirectConnect(c.session);
  if (!c.table().state.tableResetDone) {
    table::ResetSeatRecords2(c);
    table::ResetTableForNewRound(c);
    c.table().state.tableResetDone = true;
  }
  form.TimerBong.Enabled = true;
}

void ConnectForHall(Program& c) {
  // The hall's connection is a fresh login (command 18), so a reconnect still running ends here.
  EndReconnectFlow(c);
  c.data.proxyStageDone = true;
  if (c.data.proxyType == session::kProxyDirect) {
    ConnectDirect(c);
  } else if (c.data.proxyType == session::kProxySocks5) {
    // The main loop starts once the tunnel stands.
    c.data.loginPending = false;
    EndSessionWatch(c.data);
    session::ConnectViaProxy(c.session);
  }
  c.table().play().AnNiuState[2] = 0;
  ShowStartButton(c);
  c.table().play().Time_Img.Visible = false;
  c.table().play().Number.Visible = false;
}

// The window's own handling of the hall's restore and minimise, done before the answer.
void SysCommand(Program& c, std::uint32_t command) {
  if (command == platform::kScRestore) c.mainForm().WindowState = forms::WindowState::Normal;
  if (command == platform::kScMinimize) c.mainForm().WindowState = forms::WindowState::Minimized;
}

}  // namespace

std::int32_t HallWindowProc(Program& c, const platform::WindowMessage& message) {
  switch (message.message) {
    case platform::kHallQueryHand:
      AnswerHandQuery(c);
      break;
    case platform::kHallQueryLeave:
      AnswerLeaveQuery(c);
      break;
    case platform::kHallLeave:
      LeaveTable(c);
      break;
    case platform::kHallConnect:
      c.appClosing = false;  // a closing cut short: the next table animates again
      rewards::ResumeGoodsPictures(c);
      ConnectForHall(c);
      break;
    case platform::kWmSysCommand:
      SysCommand(c, message.wParam);
      break;
    default:
      break;  // the window's own handling has nothing more to do
  }
  return 0;
}

bool StartHallListener(Program& c) {
  const std::string caption = c.mainForm().Caption.value().toStdString();
  return c.platform().hallLink.Listen(
      caption, [&c](const platform::WindowMessage& message) { return HallWindowProc(c, message); });
}

void StopHallListener(Client& c) {
  c.platform().hallLink.StopListening();
}

}  // namespace app
