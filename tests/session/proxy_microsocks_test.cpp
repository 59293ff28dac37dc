/*
 * Logs in through a real microsocks process on the loopback, with a test server behind it. A test
 * starts the proxy, with or without a demand for a password, which also aims the session at its
 * port, then connects and runs events until a frame, a box or a line shows the outcome.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/program_title.h"
#include "session/proxy.h"
#include "support/login_network.h"
#include "support/loopback_ports.h"

namespace session {
namespace {

using connection_test::ExpectedLogin;
using connection_test::ServerFrame;
using ::testing::ElementsAre;

class ProxyMicrosocks : public SessionNetworkTest {
 protected:
  void SetUp() override {
    // The skip returns from SetUp before the proxy fields are set, and gtest then leaves the test
    // body out.
    if (Microsocks::Program().isEmpty())
      GTEST_SKIP() << "microsocks is not installed (Debian package microsocks)";
    s.data.proxyType = kProxySocks5;
    s.data.proxyHost = "127.0.0.1";
  }

  // The proxy runs with the extra arguments, and the session aims at the port it took.
  bool StartProxy(const QStringList& extra = {}) {
    if (!proxy.Start(extra)) return false;
    // The port is known only after a successful start, so this has to follow it, and come before
    // ConnectViaProxy.
    s.data.proxyPort = proxy.Port();
    return true;
  }

  void ExpectLoginThroughTheTunnel() {
    ConnectViaProxy(s);
    // Waiting for the frame comes first: once it is at the server, the tunnel must have been
    // reported, so the next checks need no wait of their own.
    EXPECT_EQ(NextFrameAtServer(), ExpectedLogin(18, {0, 0}, 0));
    EXPECT_EQ(events.tunnels, 1);
    EXPECT_TRUE(s.data.proxyStageDone);
    ServerSends(ServerFrame(18, 1));
    EXPECT_THAT(events.loginAnswers, ElementsAre(true)) << "the answer came back through the tunnel";
    EXPECT_TRUE(s.data.loggedIn);
  }

  Microsocks proxy;
};

TEST_F(ProxyMicrosocks, LogsInWithoutAuthentication) {
  ASSERT_TRUE(StartProxy());
  ExpectLoginThroughTheTunnel();
}

TEST_F(ProxyMicrosocks, LogsInWithTheRightPassword) {
  ASSERT_TRUE(StartProxy({"-u", "user", "-P", "pass"}));
  s.data.proxyUser = "user";
  s.data.proxyPassword = "pass";
  ExpectLoginThroughTheTunnel();
}

TEST_F(ProxyMicrosocks, RefusesAWrongPassword) {
  ASSERT_TRUE(StartProxy({"-u", "user", "-P", "pass"}));
  s.data.proxyUser = "user";
  s.data.proxyPassword = "wrong";
  ConnectViaProxy(s);
  ASSERT_TRUE(RunEventsUntil([&] { return !p.messageBox.shown.empty(); }));
  // The box may not be the last thing to happen. Another 100 ms of events gives a second box or a
  // late connection at the server time to appear.
  RunEventsFor(100);
  EXPECT_THAT(p.messageBox.shown, ElementsAre(FakeMessageBox::Shown{
                                      platform::kProgramTitle, QStringLiteral("代理服务器用户验证失败！")}));
  EXPECT_EQ(server.Connections(), 0);
  EXPECT_EQ(events.tunnels, 0);
  EXPECT_FALSE(s.data.proxyStageDone);
}

TEST_F(ProxyMicrosocks, SaysSoWhenTheProxyIsDown) {
  const RefusedLoopbackPort down;
  // StartProxy is not used here, so the port is set by hand.
  s.data.proxyPort = down.Port();
  ConnectViaProxy(s);
  EXPECT_TRUE(RunEventsUntil([&] { return !events.lines[0].empty(); }));
  EXPECT_THAT(events.lines[0], ElementsAre(QStringLiteral("连接服务器失败，请检查您的网络！")));
  EXPECT_EQ(p.socket.State(), platform::kSocketClosed);
  // A proxy that cannot be reached gives the line and no box, the reverse of a wrong password.
  EXPECT_TRUE(p.messageBox.shown.empty());
}

}  // namespace
}  // namespace session
