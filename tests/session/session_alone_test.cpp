/*
 * Two tests drive the session's free functions step by step and play the server by hand through
 * the fake socket. The first walks a proxy handshake up to the login frame; the second feeds in
 * one frame and then drops the link. What the session reports is read from events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "protocol/command_frame.h"
#include "session/net_steps.h"
#include "session/proxy.h"
#include "session/watchdog.h"
#include "support/session_scene.h"

namespace session {
namespace {

using ::testing::ElementsAre;

// A session on the fake platform alone: no Client and no window.
class SessionAlone : public ::testing::Test, public SessionScene {};

TEST_F(SessionAlone, RunsTheProxyExchangeOnItsOwnSocketAndReportsTheTunnel) {
  s.data.proxyHost = "proxy.example";
  s.data.proxyPort = 1080;
  ConnectViaProxy(s);
  p.socket.FinishConnect(platform::ConnectResult::Connected);
  EXPECT_THAT(p.socket.TakeSent(), ElementsAre(5, 2, 0, 2));
  // The SOCKS5 greeting offered methods 0 and 2. The server picks 0, no authentication, so the
  // connect request comes next, without a user name and password step.
  p.socket.PushServerBytes({5, 0});
  // The port goes out high byte first: 0x1f * 256 + 0x40 = 8000.
  EXPECT_THAT(p.socket.TakeSent(), ElementsAre(5, 1, 0, 1, 10, 0, 0, 7, 0x1f, 0x40));
  p.socket.PushServerBytes({5, 0, 0, 1, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(events.tunnels, 1);
  EXPECT_THAT(events.lines[0], ElementsAre(QStringLiteral("连接代理服务器成功！")));
  EXPECT_EQ(p.socket.TakeSent().size(), protocol::kFrameSize) << "the login follows the tunnel";
}

TEST_F(SessionAlone, HandsWholeReceivedFramesToTheProgramAndReportsALostConnection) {
  p.socket.Connect();
  p.socket.FinishConnect(platform::ConnectResult::Connected);
  protocol::CommandFrame frame;
  frame.setU8(protocol::kCommandCodeAt, 6);
  const auto bytes = frame.data();
  p.socket.PushServerBytes({bytes.begin(), bytes.end()});
  ReceiveStep(s);
  EXPECT_THAT(events.frames, ElementsAre(protocol::CommandCode{6}));

  s.data.reconnectAllowed = true;
  p.socket.CloseFromServer();
  WatchdogStep(s);
  EXPECT_EQ(events.drops, 1);
  EXPECT_FALSE(s.data.sessionUp);
}

}  // namespace
}  // namespace session
