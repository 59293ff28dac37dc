#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/program.h"
#include "launch/launch_arguments.h"
#include "platform/net/tcp_socket.h"
#include "platform/program_title.h"
#include "session/connect_wait.h"
#include "support/event_helpers.h"
#include "support/fake_platform.h"
#include "support/goods_catalog_folder.h"
#include "support/loopback_ports.h"
#include "support/scene.h"
#include "support/scripted_server.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const QString kConnecting = QStringLiteral("正在连接服务器...");
const QString kConnectFailed = QStringLiteral("连接服务器失败，请检查您的网络！");
const FakeMessageBox::Shown kTunnelRefused{platform::kProgramTitle, QStringLiteral("通过代理连接主站失败！")};
const FakeMessageBox::Shown kMethodRefused{platform::kProgramTitle, QStringLiteral("请求代理失败！")};

launch::LaunchArguments Line(const std::string& serverHost, std::uint16_t serverPort) {
  launch::LaunchArguments a;
  a.loginName = "player1";
  a.launchPassword = "secret";
  a.serverHost = serverHost;
  a.serverPort = serverPort;
  a.tableTitle = "1号桌";
  a.hallTitle = launch::kDefaultHallTitle;
  a.siteNumber = 1;
  a.hallBaseDir = GoodsCatalogFolder(a.siteNumber);
  return a;
}

launch::LaunchArguments ThroughProxy(launch::LaunchArguments a, std::uint16_t proxyPort) {
  a.proxyType = 5;
  a.proxyHost = "127.0.0.1";
  a.proxyPort = proxyPort;
  return a;
}

// A client the hall started with the line, beside the hall window; its timers move with the fake
// clock, its socket is the fake one unless a real one is given.
class StartedClient {
 public:
  explicit StartedClient(const launch::LaunchArguments& line, platform::Socket* realSocket = nullptr)
      : platform_(realSocket ? p.With(*realSocket, p.hallLink) : p.platform) {
    p.hallLink.AddWindow(launch::kDefaultHallTitle);
    c.Start(*launch::BuildLaunchLine(line));
  }

  std::vector<QString> Sysmsg0() { return Scene::Sysmsg(c, 0); }
  // The notice is the one line the table shows about the connection.
  bool ShowsTheNotice() { return Sysmsg0() == std::vector<QString>{kConnectFailed}; }

  FakePlatform p;

 private:
  platform::Platform platform_;

 public:
  app::Program c{platform_};
};

// On real sockets: the failure comes from the network, well within the connect's bound.
class ConnectRefused : public ::testing::Test {
 protected:
  platform::TcpSocket socket;
};

TEST_F(ConnectRefused, NothingListensAtTheServerPort) {
  const RefusedLoopbackPort refused;
  StartedClient client(Line("127.0.0.1", refused.Port()), &socket);
  ASSERT_TRUE(RunEventsUntil([&] { return client.ShowsTheNotice(); }, session::kConnectWaitMs))
      << "shown: " << client.Sysmsg0().size() << " lines";
  EXPECT_EQ(socket.State(), platform::kSocketClosed);
  EXPECT_FALSE(client.c.data.loginPending);
  EXPECT_THAT(client.p.messageBox.shown, IsEmpty());
}

TEST_F(ConnectRefused, TheProxysTargetRefuses) {
  if (Microsocks::Program().isEmpty()) GTEST_SKIP() << "microsocks is not installed (Debian package microsocks)";
  Microsocks proxy;
  ASSERT_TRUE(proxy.Start());
  const RefusedLoopbackPort refused;
  StartedClient client(ThroughProxy(Line("127.0.0.1", refused.Port()), proxy.Port()), &socket);
  ASSERT_TRUE(RunEventsUntil([&] { return client.ShowsTheNotice(); }, session::kConnectWaitMs))
      << "shown: " << client.Sysmsg0().size() << " lines";
  EXPECT_EQ(socket.State(), platform::kSocketClosed);
  EXPECT_THAT(client.p.messageBox.shown, ElementsAre(kTunnelRefused)) << "the proxy's own word stays";
  EXPECT_FALSE(client.c.data.proxyStageDone);
}

// A proxy that takes the connection and never answers the greeting fails within the connect wait,
// with the box of the step it left unanswered, and sees the connection closed.
TEST_F(ConnectRefused, AProxyThatNeverAnswersFailsWithinTheConnectWait) {
  ScriptedServer silent;
  StartedClient client(ThroughProxy(Line("10.0.0.7", 8000), silent.Port()), &socket);
  ASSERT_TRUE(RunEventsUntil([&] { return silent.ReceivedSize() == 4; })) << "the greeting";
  client.p.clock.Advance(session::kConnectWaitMs);
  EXPECT_THAT(client.p.messageBox.shown, ElementsAre(kMethodRefused));
  EXPECT_EQ(socket.State(), platform::kSocketClosed);
  EXPECT_TRUE(RunEventsUntil([&] { return !silent.Connected(); }));
}

// On the fake socket, which answers only when told: an attempt the other side never answers ends at
// the bound, counted from the login step (direct) or from the connect to the proxy, exchange included.
// A proxy that took the connection fails the step it left unanswered, with that step's box.
TEST(ConnectTimedOut, EndsAtTheBound) {
  struct Case {
    const char* name;
    launch::LaunchArguments line;
    std::function<void(StartedClient&)> beforeTheBound;
    std::vector<QString> lines;
    std::vector<FakeMessageBox::Shown> boxes;
  };
  const launch::LaunchArguments direct = Line("10.0.0.7", 8000);
  const launch::LaunchArguments proxied = ThroughProxy(direct, 1080);
  const auto proxyConnects = [](StartedClient& client) {
    client.p.socket.FinishConnect(platform::ConnectResult::Connected);
  };
  const Case kCases[] = {
      {"the server never answers the connect", direct,
       [](StartedClient& client) { client.p.clock.Advance(4 * 50); },  // the login step begins the wait
       {kConnectFailed}, {}},
      {"the proxy never answers the connect", proxied, [](StartedClient&) {}, {kConnectFailed}, {}},
      {"the proxy never answers the greeting", proxied, proxyConnects, {kConnecting}, {kMethodRefused}},
      {"the proxy never answers the CONNECT", proxied,
       [&](StartedClient& client) {
         proxyConnects(client);
         client.p.socket.PushServerBytes({0x05, 0x00});
       },
       {kConnectFailed}, {kTunnelRefused}},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    StartedClient client(k.line);
    k.beforeTheBound(client);
    client.p.clock.Advance(session::kConnectWaitMs - 1);
    EXPECT_THAT(client.Sysmsg0(), ElementsAre(kConnecting));
    EXPECT_THAT(client.p.messageBox.shown, IsEmpty());
    client.p.clock.Advance(1);
    EXPECT_EQ(client.Sysmsg0(), k.lines);
    EXPECT_EQ(client.p.socket.State(), platform::kSocketClosed);
    EXPECT_EQ(client.p.messageBox.shown, k.boxes);
  }
}

}  // namespace
