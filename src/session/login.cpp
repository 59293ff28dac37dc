#include "session/login.h"

#include <string.h>

#include "app/client.h"
#include "protocol/login_messages.h"
#include "session/connect_wait.h"
#include "session/hall_link.h"
#include "session/login_frame.h"
#include "session/net_steps.h"
#include "session/proxy.h"
#include "session/reconnect.h"
#include "session/senders.h"

namespace session {
namespace {

constexpr std::uint32_t kReconnectPauseMs = 10;

bool Connecting(int state) {
  return state >= platform::kSocketConnectionPending && state <= platform::kSocketConnecting;
}

// The login once the socket is connected.
void SendLogin(Client& c) {
  SessionData& d = c.data;
  d.loginSent = true;
  if (protocol::IsReconnectLogin(d.LoginFrame)) c.platform().clock.Sleep(kReconnectPauseMs);
  PostToHall(c.session, kHallQueryLeave);
  WriteLoginFrame(c.session);
  d.sessionUp = true;
  d.watchdogTicks = 0;
  d.loginPending = false;
  d.loginTicks = 0;
  if (c.props.Prop_State > 0) c.propsPlugin().rec_state(3, true);
}

}  // namespace

void StartDirectConnect(Client& c) {
  SessionData& d = c.data;
  platform::Socket& socket = c.mainForm().Winsock1;
  // Nothing of an earlier connection may shift the frames of the new one or fail it late.
  c.session.connectWait.Stop();
  ResetNetRings(d);
  socket.RemoteHost = d.serverHost;
  socket.RemotePort = d.serverPort;
  if (socket.State() != platform::kSocketClosed) socket.Close();
  socket.Connect();
  d.loginPending = true;
  d.loginTicks = 0;
}

bool BuildLoginFrame(Client& c, std::string& gbkPassword) {
  const bool built = protocol::MakeLoginFrame(c.data.LoginFrame, c.table.Seats[0].name, gbkPassword);
  explicit_bzero(gbkPassword.data(), gbkPassword.size());
  gbkPassword.clear();
  return built;
}

void LoginStep(Client& c) {
  if (c.session.connectWait.Pending()) return;
  PostToHall(c.session, kHallConnect);
  const int state = c.mainForm().Winsock1.State();
  if (state == platform::kSocketConnected) {
    SendLogin(c);
  } else if (Connecting(state)) {
    c.session.connectWait.Start(ConnectWait::Purpose::Login, [&c] { ConnectTimedOut(c.session); });
  } else {
    ConnectFailed(c.session);
  }
}

void Winsock1_ConnectResult(Client& c, platform::ConnectResult result) {
  const auto purpose = c.session.connectWait.Pending();
  c.session.connectWait.Stop();
  const bool connected = result == platform::ConnectResult::Connected;
  if (purpose == ConnectWait::Purpose::Proxy) {
    connected ? ProxyConnected(c.session) : ConnectFailed(c.session);
    return;
  }
  if (!c.data.loginPending || !c.data.proxyStageDone) return;
  // A connect that succeeds before the login step waits for it is taken up by that step.
  if (connected && !purpose) return;
  connected ? SendLogin(c) : ConnectFailed(c.session);
}

}  // namespace session
