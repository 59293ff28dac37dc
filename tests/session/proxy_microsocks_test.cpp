#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include "login_network.h"
#include "session/program_title.h"
#include "session/proxy.h"

namespace session {
namespace {

using connection_test::ExpectedLogin;
using connection_test::ServerFrame;
using ::testing::ElementsAre;

// A loopback port nothing listens on right now.
quint16 FreePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost);
  return probe.serverPort();
}

// A real SOCKS5 proxy on loopback, started and stopped by the test.
class Microsocks {
 public:
  Microsocks() : port_(FreePort()) {}
  ~Microsocks() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished(2000);
  }

  static QString Program() { return QStandardPaths::findExecutable("microsocks"); }

  // Starts it with the extra arguments; true once it accepts connections.
  bool Start(const QStringList& extra = {}) {
    process_.start(Program(), QStringList{"-i", "127.0.0.1", "-p", QString::number(port_)} + extra);
    if (!process_.waitForStarted(2000)) return false;
    for (int attempt = 0; attempt < 50; ++attempt) {
      QTcpSocket probe;
      probe.connectToHost(QHostAddress::LocalHost, port_);
      if (probe.waitForConnected(100)) return true;
      RunEventsFor(50);
    }
    return false;
  }

  quint16 Port() const { return port_; }

 private:
  quint16 port_;
  QProcess process_;
};

class ProxyMicrosocks : public SessionNetworkTest {
 protected:
  void SetUp() override {
    if (Microsocks::Program().isEmpty())
      GTEST_SKIP() << "microsocks is not installed (Debian package microsocks)";
    s.data.proxyType = kProxySocks5;
    s.data.proxyHost = "127.0.0.1";
    s.data.proxyPort = proxy.Port();
  }

  void ExpectLoginThroughTheTunnel() {
    ConnectViaProxy(s);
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
  ASSERT_TRUE(proxy.Start());
  ExpectLoginThroughTheTunnel();
}

TEST_F(ProxyMicrosocks, LogsInWithTheRightPassword) {
  ASSERT_TRUE(proxy.Start({"-u", "user", "-P", "pass"}));
  s.data.proxyUser = "user";
  s.data.proxyPassword = "pass";
  ExpectLoginThroughTheTunnel();
}

TEST_F(ProxyMicrosocks, RefusesAWrongPassword) {
  ASSERT_TRUE(proxy.Start({"-u", "user", "-P", "pass"}));
  s.data.proxyUser = "user";
  s.data.proxyPassword = "wrong";
  ConnectViaProxy(s);
  ASSERT_TRUE(RunEventsUntil([&] { return !p.messageBox.shown.empty(); }));
  RunEventsFor(100);
  EXPECT_THAT(p.messageBox.shown,
              ElementsAre(FakeMessageBox::Shown{kProgramTitle, QStringLiteral("代理服务器用户验证失败！")}));
  EXPECT_EQ(server.Connections(), 0);
  EXPECT_EQ(events.tunnels, 0);
  EXPECT_FALSE(s.data.proxyStageDone);
}

TEST_F(ProxyMicrosocks, SaysSoWhenTheProxyIsDown) {
  ConnectViaProxy(s);
  EXPECT_TRUE(RunEventsUntil([&] { return !events.lines[0].empty(); }));
  EXPECT_THAT(events.lines[0], ElementsAre(QStringLiteral("连接服务器失败，请检查您的网络！")));
  EXPECT_EQ(p.socket.State(), platform::kSocketClosed);
  EXPECT_TRUE(p.messageBox.shown.empty());
}

}  // namespace
}  // namespace session
