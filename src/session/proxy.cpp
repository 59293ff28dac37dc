/*
 * Carries the game connection through a SOCKS5 proxy, with ProxyStep as the state of the exchange.
 * ConnectViaProxy connects to the proxy, ProxyConnected sends the greeting, and HandleProxyReply
 * judges each whole reply and goes on to the next message through SendProxyStep. With user and
 * password the step runs 1, 2, 3, 4, 5, 6; when the proxy picks no authentication it runs 1, 2, 5,
 * 6. TunnelUp ends the exchange and sends the login, while a close or the end of the connect wait
 * goes to HandleProxyClosed.
 */
#include "session/proxy.h"

#include <array>
#include <span>
#include <vector>

#include "platform/hall/hall_messages.h"
#include "platform/program_title.h"
#include "protocol/socks5.h"
#include "session/connect_wait.h"
#include "session/hall_link.h"
#include "session/login_frame.h"
#include "session/net_steps.h"
#include "session/session.h"

namespace session {
namespace {

enum Step : int {
  kIdle = 0,
  kGreetingToSend = 1,
  kMethodAwaited = 2,
  kAuthToSend = 3,
  kAuthAwaited = 4,
  kConnectToSend = 5,
  kConnectAwaited = 6,
};

const char16_t kMethodFailed[] = u"请求代理失败！";
const char16_t kAuthFailed[] = u"代理服务器用户验证失败！";
const char16_t kConnectFailed[] = u"通过代理连接主站失败！";

// The socket is closed before the box shows, so no reply arriving meanwhile is judged again.
void Fail(Session& s, const char16_t* text) {
  CloseConnection(s);
  s.platform.messageBox.Show(platform::kProgramTitle, QString::fromUtf16(text));
}

// The proxy did not reach the game server: a failed connect, with the proxy's word for it.
void FailConnect(Session& s) {
  ConnectFailed(s);
  s.platform.messageBox.Show(platform::kProgramTitle, QString::fromUtf16(kConnectFailed));
}

// The buffer is emptied before the request leaves, so the next judgement sees only bytes that came
// after it.
void Send(Session& s, std::span<const std::uint8_t> bytes) {
  ResetProxyBuffer(s);
  s.socket.SendData(bytes);
}

void SendConnect(Session& s, const protocol::socks5::IPv4Address& address) {
  s.data.ProxyStep = kConnectAwaited;
  Send(s, protocol::socks5::ConnectRequest(address, s.data.serverPort));
}

// A host name is looked up first; the CONNECT stays an IPv4 one.
void SendConnectStep(Session& s) {
  if (const auto address = protocol::socks5::ParseDottedIPv4(s.data.serverHost)) {
    SendConnect(s, *address);
    return;
  }
  // ProxyStep stays at 5 during the lookup, so arriving bytes are not judged and a close still
  // counts as a failed connect.
  s.platform.resolver.LookupIPv4(s.data.serverHost, [&s](std::optional<platform::IPv4Address> address) {
    // Only the exchange that asked, still at its CONNECT, takes the answer.
    if (s.data.proxyStageDone || s.data.ProxyStep != kConnectToSend) return;
    if (!Connected(s)) return;
    address ? SendConnect(s, *address) : FailConnect(s);
  });
}

// Copies without consuming: a partial reply stays in the buffer and is judged again, whole, after
// the next arrival.
std::vector<std::uint8_t> Waiting(const ProxyRing& buffer) {
  std::vector<std::uint8_t> bytes(buffer.Size());
  buffer.Peek(0, bytes);
  return bytes;
}

// Bytes behind the CONNECT reply are the game server's first bytes.
void HandOverRest(Session& s) {
  const std::vector<std::uint8_t> rest = Waiting(s.data.ProxyBuffer);
  ResetProxyBuffer(s);
  if (rest.empty()) return;
  // This fits: the RecvRing was emptied in ConnectViaProxy and takes no arrivals during the
  // exchange, and the ProxyBuffer holds at most 1023 bytes.
  s.data.RecvRing.Append(rest);
  s.data.recvArrived = true;
  s.data.recvTicks = 0;
}

void TunnelUp(Session& s) {
  s.connectWait.Stop();
  // From here arrivals go to the RecvRing and SendStep may send; the wait is stopped first so that
  // it cannot fail a finished exchange.
  s.data.proxyStageDone = true;
  PostToHall(s, platform::kHallQueryLeave);
  s.events.ClearSystemLines(0);
  s.events.SystemLine(0, QStringLiteral("连接代理服务器成功！"));
  WriteLoginFrame(s);
  HandOverRest(s);
  s.events.ProxyTunnelUp();
}

void JudgeMethodReply(Session& s, const std::vector<std::uint8_t>& reply) {
  SessionData& d = s.data;
  const bool version = reply[0] == protocol::socks5::kVersion;
  if (version && reply[1] == protocol::socks5::kMethodUserPassword) {
    // Checked before the step advances: SendProxyStep sends nothing when the request cannot be
    // built, and the exchange would then idle until the connect wait ran out.
    if (!protocol::socks5::UserPasswordRequest(d.proxyUser, d.proxyPassword)) return Fail(s, kAuthFailed);
    d.ProxyStep = kAuthToSend;
    SendProxyStep(s);
  } else if (version && reply[1] == protocol::socks5::kMethodNone) {
    d.ProxyStep = kConnectToSend;
    SendProxyStep(s);
  } else {
    Fail(s, kMethodFailed);
  }
}

void JudgeAuthReply(Session& s, const std::vector<std::uint8_t>& reply) {
  if (reply[0] != protocol::socks5::kAuthVersion || reply[1] != protocol::socks5::kSucceeded)
    return Fail(s, kAuthFailed);
  s.data.ProxyStep = kConnectToSend;
  SendProxyStep(s);
}

void JudgeConnectReply(Session& s, const std::vector<std::uint8_t>& bytes) {
  const protocol::socks5::ConnectReply reply = protocol::socks5::ReadConnectReply(bytes);
  if (reply.state == protocol::socks5::ConnectReply::State::Incomplete) return;
  if (reply.state == protocol::socks5::ConnectReply::State::Unreadable || !reply.succeeded)
    return FailConnect(s);
  // Only the reply itself is dropped. With 30 bytes waiting and a reply of 10, the other 20 stay
  // for HandOverRest.
  s.data.ProxyBuffer.Drop(reply.length);
  TunnelUp(s);
}

}  // namespace

void ConnectViaProxy(Session& s) {
  SessionData& d = s.data;
  platform::Socket& socket = s.socket;
  ResetNetRings(s.data);
  d.proxyStageDone = false;
  socket.SetArrivalsTakenOnRequest(false);
  d.ProxyStep = kIdle;
  socket.RemoteHost = d.proxyHost;
  socket.RemotePort = d.proxyPort;
  socket.Connect();
  // The wait covers the exchange too: a proxy that leaves a step unanswered until it runs out
  // fails that step as one that hangs up, unless the socket was closed on purpose meanwhile.
  s.connectWait.Start(ConnectWait::Purpose::Proxy, [&s] {
    if (s.socket.State() != platform::kSocketClosed) HandleProxyClosed(s);
  });
}

void ProxyConnected(Session& s) {
  SessionData& d = s.data;
  d.loginSent = true;
  ResetProxyBuffer(s);
  d.ProxyStep = kGreetingToSend;
  SendProxyStep(s);
  d.sessionUp = true;
  d.watchdogTicks = 0;
}

void HandleProxyReply(Session& s) {
  const std::vector<std::uint8_t> bytes = Waiting(s.data.ProxyBuffer);
  switch (s.data.ProxyStep) {
    case kMethodAwaited:
      // The judges read reply[0] and reply[1], so a shorter reply must wait; a single byte changes
      // nothing yet.
      if (bytes.size() >= protocol::socks5::kShortReplyBytes) JudgeMethodReply(s, bytes);
      break;
    case kAuthAwaited:
      if (bytes.size() >= protocol::socks5::kShortReplyBytes) JudgeAuthReply(s, bytes);
      break;
    case kConnectAwaited:
      JudgeConnectReply(s, bytes);
      break;
    default:
      break;  // nothing is awaited
  }
}

void HandleProxyClosed(Session& s) {
  if (s.data.proxyStageDone) return;
  switch (s.data.ProxyStep) {
    case kMethodAwaited:
      return Fail(s, kMethodFailed);
    case kAuthAwaited:
      return Fail(s, kAuthFailed);
    case kConnectToSend:
    case kConnectAwaited:
      return FailConnect(s);
    // Reached when no reply is awaited, for example at step 0 while the socket is still connecting
    // to the proxy; no proxy message is shown from here.
    default:
      ConnectFailed(s);
  }
}

void SendProxyStep(Session& s) {
  SessionData& d = s.data;
  switch (d.ProxyStep) {
    case kGreetingToSend:
      d.ProxyStep = kMethodAwaited;
      Send(s, protocol::socks5::Greeting());
      break;
    case kAuthToSend:
      if (const auto request = protocol::socks5::UserPasswordRequest(d.proxyUser, d.proxyPassword)) {
        d.ProxyStep = kAuthAwaited;
        Send(s, *request);
      }
      break;
    case kConnectToSend:
      // The step is not advanced here, since a host name may need its lookup first; SendConnect
      // sets it to 6.
      SendConnectStep(s);
      break;
    default:
      break;
  }
}

void ResetProxyBuffer(Session& s) {
  s.data.ProxyBuffer.Reset();
}

}  // namespace session
