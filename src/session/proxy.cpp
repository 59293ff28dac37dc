#include "session/proxy.h"

#include <array>
#include <span>
#include <vector>

#include "app/client.h"
#include "protocol/socks5.h"
#include "session/connect_wait.h"
#include "session/hall_link.h"
#include "session/login.h"
#include "session/program_title.h"
#include "session/senders.h"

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
void Fail(Client& c, const char16_t* text) {
  c.mainForm().Winsock1.Close();
  c.platform().messageBox.Show(kProgramTitle, QString::fromUtf16(text));
}

void Send(Client& c, std::span<const std::uint8_t> bytes) {
  ResetProxyBuffer(c);
  c.mainForm().Winsock1.SendData(bytes);
}

void SendConnect(Client& c, const protocol::socks5::IPv4Address& address) {
  c.data.ProxyStep = kConnectAwaited;
  Send(c, protocol::socks5::ConnectRequest(address, c.data.serverPort));
}

// A host name is looked up first; the CONNECT stays an IPv4 one.
void SendConnectStep(Client& c) {
  if (const auto address = protocol::socks5::ParseDottedIPv4(c.data.serverHost)) {
    SendConnect(c, *address);
    return;
  }
  c.platform().resolver.LookupIPv4(c.data.serverHost, [&c](std::optional<platform::IPv4Address> address) {
    // Only the exchange that asked, still at its CONNECT, takes the answer.
    if (c.data.proxyStageDone || c.data.ProxyStep != kConnectToSend) return;
    if (c.mainForm().Winsock1.State() != platform::kSocketConnected) return;
    address ? SendConnect(c, *address) : Fail(c, kConnectFailed);
  });
}

std::vector<std::uint8_t> Waiting(const ProxyRing& buffer) {
  std::vector<std::uint8_t> bytes(buffer.Size());
  buffer.Peek(0, bytes);
  return bytes;
}

// Bytes behind the CONNECT reply are the game server's first bytes.
void HandOverRest(Client& c) {
  const std::vector<std::uint8_t> rest = Waiting(c.data.ProxyBuffer);
  ResetProxyBuffer(c);
  if (rest.empty()) return;
  c.data.RecvRing.Append(rest);
  c.data.recvArrived = true;
  c.data.recvTicks = 0;
}

void TunnelUp(Client& c) {
  mainwindow::MainForm& form = c.mainForm();
  c.data.proxyStageDone = true;
  PostToHall(c.session, kHallQueryLeave);
  form.chat.Sysmsg[0].Clear();
  form.chat.Sysmsg[0].AddItem(QStringLiteral("连接代理服务器成功！"));
  WriteLoginFrame(c);
  HandOverRest(c);
  form.TimerBong.Enabled = true;
}

void JudgeMethodReply(Client& c, const std::vector<std::uint8_t>& reply) {
  SessionData& d = c.data;
  const bool version = reply[0] == protocol::socks5::kVersion;
  if (version && reply[1] == protocol::socks5::kMethodUserPassword) {
    if (!protocol::socks5::UserPasswordRequest(d.proxyUser, d.proxyPassword)) return Fail(c, kAuthFailed);
    d.ProxyStep = kAuthToSend;
    SendProxyStep(c);
  } else if (version && reply[1] == protocol::socks5::kMethodNone) {
    d.ProxyStep = kConnectToSend;
    SendProxyStep(c);
  } else {
    Fail(c, kMethodFailed);
  }
}

void JudgeAuthReply(Client& c, const std::vector<std::uint8_t>& reply) {
  if (reply[0] != protocol::socks5::kAuthVersion || reply[1] != protocol::socks5::kSucceeded)
    return Fail(c, kAuthFailed);
  c.data.ProxyStep = kConnectToSend;
  SendProxyStep(c);
}

void JudgeConnectReply(Client& c, const std::vector<std::uint8_t>& bytes) {
  const protocol::socks5::ConnectReply reply = protocol::socks5::ReadConnectReply(bytes);
  if (reply.state == protocol::socks5::ConnectReply::State::Incomplete) return;
  if (reply.state == protocol::socks5::ConnectReply::State::Unreadable || !reply.succeeded)
    return Fail(c, kConnectFailed);
  c.data.ProxyBuffer.Drop(reply.length);
  TunnelUp(c);
}

}  // namespace

void ConnectViaProxy(Client& c) {
  SessionData& d = c.data;
  platform::Socket& socket = c.mainForm().Winsock1;
  ResetNetRings(c);
  d.proxyStageDone = false;
  d.ProxyStep = kIdle;
  socket.RemoteHost = d.proxyHost;
  socket.RemotePort = d.proxyPort;
  socket.Connect();
  c.session.connectWait.Start(ConnectWait::Purpose::Proxy, [&c] { ConnectTimedOut(c.session); });
}

void ProxyConnected(Client& c) {
  SessionData& d = c.data;
  d.loginSent = true;
  ResetProxyBuffer(c);
  d.ProxyStep = kGreetingToSend;
  SendProxyStep(c);
  d.sessionUp = true;
  d.watchdogTicks = 0;
}

void HandleProxyReply(Client& c) {
  const std::vector<std::uint8_t> bytes = Waiting(c.data.ProxyBuffer);
  switch (c.data.ProxyStep) {
    case kMethodAwaited:
      if (bytes.size() >= protocol::socks5::kShortReplyBytes) JudgeMethodReply(c, bytes);
      break;
    case kAuthAwaited:
      if (bytes.size() >= protocol::socks5::kShortReplyBytes) JudgeAuthReply(c, bytes);
      break;
    case kConnectAwaited:
      JudgeConnectReply(c, bytes);
      break;
    default:
      break;  // nothing is awaited
  }
}

void HandleProxyClosed(Client& c) {
  if (c.data.proxyStageDone) return;
  switch (c.data.ProxyStep) {
    case kMethodAwaited:
      return Fail(c, kMethodFailed);
    case kAuthAwaited:
      return Fail(c, kAuthFailed);
    case kConnectToSend:
    case kConnectAwaited:
      return Fail(c, kConnectFailed);
    default:
      c.mainForm().Winsock1.Close();
  }
}

void SendProxyStep(Client& c) {
  SessionData& d = c.data;
  switch (d.ProxyStep) {
    case kGreetingToSend:
      d.ProxyStep = kMethodAwaited;
      Send(c, protocol::socks5::Greeting());
      break;
    case kAuthToSend:
      if (const auto request = protocol::socks5::UserPasswordRequest(d.proxyUser, d.proxyPassword)) {
        d.ProxyStep = kAuthAwaited;
        Send(c, *request);
      }
      break;
    case kConnectToSend:
      SendConnectStep(c);
      break;
    default:
      break;
  }
}

void ResetProxyBuffer(Client& c) {
  c.data.ProxyBuffer.Reset();
}

}  // namespace session
