#include "session/reconnect.h"

#include "platform/net/socket.h"
#include "platform/program_title.h"
#include "protocol/login_messages.h"
#include "session/connect_wait.h"
#include "session/hall_link.h"
#include "session/login.h"
#include "session/proxy.h"
#include "session/session.h"

namespace session {
namespace {

void ShowOnly(Session& s, const QString& line) {
  s.events.ClearSystemLines(0);
  s.events.ClearSystemLines(1);
  s.events.SystemLine(0, line);
}

// Ends the process.
void GiveUp(Session& s, const QString& text) {
  s.platform.messageBox.Show(platform::kProgramTitle, text);
  EndBackToHall(s);
}

// The socket still looks up the host this attempt would connect to, the server's or the proxy's.
// A lookup may take longer than the time between attempts (a name server that is down costs its
// whole time-out before the next is asked), so closing it here would cancel the only lookup that
// could answer. Its connect wait, started with it, still bounds it.
bool LookupUnderWay(const Session& s) {
  const SessionData& d = s.data;
  const platform::Socket& socket = s.socket;
  if (socket.State() != platform::kSocketResolvingHost) return false;
  if (d.proxyType == kProxyDirect)
    return socket.RemoteHost == d.serverHost && socket.RemotePort == d.serverPort;
  if (d.proxyType == kProxySocks5)
    return socket.RemoteHost == d.proxyHost && socket.RemotePort == d.proxyPort;
  return false;
}

}  // namespace

void ReconnectServer(Session& s, protocol::CommandFrame& frame) {
  SessionData& d = s.data;
  d.reconnectFlow = true;
  ShowOnly(s, QStringLiteral("正在重新连接服务器..."));
  protocol::MakeReconnectLogin(frame, d.SessionToken, d.SessionNumber);
  // The attempt before is still under way: its connect leads to the login, or to the exchange with
  // the proxy, as it would have.
  if (LookupUnderWay(s)) return;
  d.proxyStageDone = true;
  CloseConnection(s);
  if (d.proxyType == kProxyDirect) {
    StartDirectConnect(s);
  } else if (d.proxyType == kProxySocks5) {
    d.loginPending = false;
    ConnectViaProxy(s);
  }
}

void HandleReconnectAnswer(Session& s, const protocol::CommandFrame& frame) {
  if (!protocol::ReadReconnectAnswer(frame).accepted) {
    s.events.ReconnectAnswered(false);
    GiveUp(s, QStringLiteral("重连服务器失败，退出后请重新入座！"));
    return;
  }
  s.data.loggedIn = true;
  s.data.longLeaveWait = true;
  ShowOnly(s, QStringLiteral("正在重连服务器，请等待...！"));
  s.events.ReconnectAnswered(true);
}

ReconnectTurn NextReconnectAttempt(Session& s) {
  SessionData& d = s.data;
  // Through a proxy the connection stands only once the tunnel is up; until then the exchange
  // runs on. A leave clears reconnectAllowed: the table is given up, so the flow ends with it.
  const bool connected = Connected(s);
  if (connected && !d.proxyStageDone && d.reconnectAllowed) return ReconnectTurn::Waiting;
  if (connected || !d.reconnectAllowed) return ReconnectTurn::Over;
  if (d.reconnectTries >= kMaxReconnectTries) {
    GiveUp(s, QStringLiteral("重连失败，请检查您的网络！"));
    return ReconnectTurn::GaveUp;
  }
  ++d.reconnectTries;
  ReconnectServer(s, d.LoginFrame);
  return ReconnectTurn::Attempted;
}

}  // namespace session
