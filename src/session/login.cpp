#include "session/login.h"

#include "platform/hall/hall_messages.h"
#include "protocol/login_messages.h"
#include "session/connect_wait.h"
#include "session/hall_link.h"
#include "session/login_frame.h"
#include "session/net_steps.h"
#include "session/proxy.h"
#include "session/session.h"

namespace session {
namespace {

constexpr std::uint32_t kReconnectPauseMs = 10;

bool Connecting(int state) {
  return state >= platform::kSocketConnectionPending && state <= platform::kSocketConnecting;
}

// The login once the socket is connected.
void SendLogin(Session& s) {
  SessionData& d = s.data;
  d.loginSent = true;
  if (protocol::IsReconnectLogin(d.LoginFrame)) s.platform.clock.Sleep(kReconnectPauseMs);
  PostToHall(s, platform::kHallQueryLeave);
  WriteLoginFrame(s);
  d.sessionUp = true;
  d.watchdogTicks = 0;
  d.loginPending = false;
  d.loginTicks = 0;
  s.events.LoginSent();
}

}  // namespace

void StartDirectConnect(Session& s) {
  SessionData& d = s.data;
  platform::Socket& socket = s.socket;
  // Nothing of an earlier connection may shift the frames of the new one or fail it late.
  s.connectWait.Stop();
  ResetNetRings(d);
  socket.RemoteHost = d.serverHost;
  socket.RemotePort = d.serverPort;
  if (socket.State() != platform::kSocketClosed) socket.Close();
  socket.Connect();
  d.loginPending = true;
  d.loginTicks = 0;
}

void LoginStep(Session& s) {
  if (s.connectWait.Pending()) return;
  PostToHall(s, platform::kHallConnect);
  const int state = s.socket.State();
  if (state == platform::kSocketConnected) {
    SendLogin(s);
  } else if (Connecting(state)) {
    s.connectWait.Start(ConnectWait::Purpose::Login, [&s] { ConnectTimedOut(s); });
  } else {
    ConnectFailed(s);
  }
}

void Winsock1_ConnectResult(Session& s, platform::ConnectResult result) {
  const auto purpose = s.connectWait.Pending();
  const bool connected = result == platform::ConnectResult::Connected;
  if (purpose == ConnectWait::Purpose::Proxy) {
    // The wait runs on through the exchange with the proxy.
    connected ? ProxyConnected(s) : ConnectFailed(s);
    return;
  }
  s.connectWait.Stop();
  if (!s.data.loginPending || !s.data.proxyStageDone) return;
  // A connect that succeeds before the login step waits for it is taken up by that step.
  if (connected && !purpose) return;
  connected ? SendLogin(s) : ConnectFailed(s);
}

}  // namespace session
