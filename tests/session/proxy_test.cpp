#include "session/proxy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "login_fixture.h"
#include "protocol/socks5.h"
#include "session/keep_alive.h"
#include "session/program_title.h"
#include "session/reconnect.h"

namespace session {
namespace {

using connection_test::ExpectedLogin;
using connection_test::HallConnect;
using connection_test::kToken;
using connection_test::ServerFrame;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

using ByteList = std::vector<std::uint8_t>;

const ByteList kGreeting = {0x05, 0x02, 0x00, 0x02};
const ByteList kConnect = {0x05, 0x01, 0x00, 0x01, 0x0A, 0x00, 0x00, 0x07, 0x1F, 0x40};  // 10.0.0.7:8000
const ByteList kConnectDone = {0x05, 0x00, 0x00, 0x01, 127, 0, 0, 1, 0x9C, 0x40};
const QString kMethodFailed = QStringLiteral("请求代理失败！");
const QString kAuthFailed = QStringLiteral("代理服务器用户验证失败！");
const QString kConnectFailed = QStringLiteral("通过代理连接主站失败！");

// A client set to connect through a SOCKS5 proxy at 127.0.0.2:1080; the test plays the proxy.
class ProxyScene : public ConnectionScene {
 public:
  ProxyScene() {
    c.data.proxyType = 5;
    c.data.proxyHost = "127.0.0.2";
    c.data.proxyPort = 1080;
    c.data.SessionToken = kToken;
  }

  // The hall asks for a connection and the proxy accepts it.
  void Reach() {
    HallConnect(c);
    p.socket.FinishConnect(platform::ConnectResult::Connected);
  }
  // Reached, with the greeting taken.
  void Greeted() {
    Reach();
    EXPECT_THAT(p.socket.TakeSent(), ElementsAreArray(kGreeting));
  }
  void Answer(const ByteList& bytes) { p.socket.PushServerBytes(bytes); }
  ByteList Sent() { return p.socket.TakeSent(); }
  bool TunnelUp() const { return c.data.proxyStageDone; }
};

class Proxy : public ::testing::Test, public ProxyScene {};

TEST_F(Proxy, WithoutAuthenticationAsksForTheConnectAtOnce) {
  Reach();
  EXPECT_THAT(p.socket.Connects(), ElementsAre(FakeSocket::Target{"127.0.0.2", 1080}));
  EXPECT_THAT(Sent(), ElementsAreArray(kGreeting));
  EXPECT_TRUE(c.data.loginSent);
  EXPECT_TRUE(c.data.sessionUp);
  EXPECT_FALSE(c.mainForm().TimerBong.Enabled) << "the main loop waits for the tunnel";

  Answer({0x05, 0x00});
  EXPECT_THAT(Sent(), ElementsAreArray(kConnect));
  EXPECT_FALSE(TunnelUp());

  Answer(kConnectDone);
  EXPECT_TRUE(TunnelUp());
  EXPECT_THAT(SentFrames(), ElementsAre(ExpectedLogin(18, kToken, 0)));
  EXPECT_THAT(PostedToHall(), ElementsAre(kHallQueryLeave));
  EXPECT_THAT(Sysmsg(0), ElementsAre(QStringLiteral("连接代理服务器成功！")));
  EXPECT_TRUE(c.mainForm().TimerBong.Enabled);
  EXPECT_EQ(c.data.ProxyStep, 6);
}

TEST_F(Proxy, AuthenticatesWhenTheProxyChoosesUserAndPassword) {
  c.data.proxyUser = "usr";
  c.data.proxyPassword = "pw";
  Greeted();
  Answer({0x05, 0x02});
  EXPECT_THAT(Sent(), ElementsAre(0x01, 0x03, 'u', 's', 'r', 0x02, 'p', 'w'));
  Answer({0x01, 0x00});
  EXPECT_THAT(Sent(), ElementsAreArray(kConnect));
  Answer(kConnectDone);
  EXPECT_TRUE(TunnelUp());
}

TEST_F(Proxy, LongCredentialsDoNotMatterWithoutAuthentication) {
  c.data.proxyUser = std::string(300, 'u');
  Greeted();
  Answer({0x05, 0x00});
  EXPECT_THAT(Sent(), ElementsAreArray(kConnect));
}

TEST_F(Proxy, JudgesEachReplyOnlyOnceItIsWhole) {
  Greeted();
  Answer({0x05});
  EXPECT_THAT(Sent(), IsEmpty());
  Answer({0x00});
  EXPECT_THAT(Sent(), ElementsAreArray(kConnect));

  const ByteList domainReply = {0x05, 0x00, 0x00, 0x03, 11,  'e', 'x', 'a',  'm',
                                'p',  'l',  'e',  '.',  'c', 'o', 'm', 0x1F, 0x40};
  for (std::size_t i = 0; i + 1 < domainReply.size(); ++i) {
    Answer({domainReply[i]});
    EXPECT_FALSE(TunnelUp()) << "after byte " << i;
  }
  Answer({domainReply.back()});
  EXPECT_TRUE(TunnelUp());
  EXPECT_EQ(SentFrames().size(), 1u);
}

TEST_F(Proxy, TakesAnIPv6BoundAddress) {
  Greeted();
  Answer({0x05, 0x00});
  ByteList reply(22, 0);  // an IPv6 bound address
  reply[0] = 0x05;
  reply[3] = 0x04;
  Answer(ByteList(reply.begin(), reply.end() - 1));
  EXPECT_FALSE(TunnelUp());
  Answer({reply.back()});
  EXPECT_TRUE(TunnelUp());
}

TEST_F(Proxy, BytesBehindTheConnectReplyAreTheGameServers) {
  Greeted();
  Answer({0x05, 0x00});
  ByteList reply = kConnectDone;
  const protocol::CommandFrame answer = ServerFrame(18, 1);
  reply.insert(reply.end(), answer.data().begin(), answer.data().end());
  Answer(reply);
  ASSERT_TRUE(TunnelUp());
  EXPECT_EQ(c.data.RecvRing.Size(), protocol::kFrameSize);
  Tick(2);
  EXPECT_TRUE(c.data.loggedIn) << "the login answer was dispatched";
}

TEST_F(Proxy, BytesNobodyAwaitsChangeNothing) {
  c.data.serverHost = "game.example";  // the CONNECT waits for the lookup
  Greeted();
  Answer({0x05, 0x00});
  EXPECT_EQ(c.data.ProxyStep, 5);
  Answer({0x05, 0x00, 0x00, 0x01});
  EXPECT_EQ(c.data.ProxyStep, 5);
  EXPECT_THAT(Sent(), IsEmpty());
  EXPECT_THAT(p.messageBox.shown, IsEmpty());
}

TEST_F(Proxy, LooksAHostNameUpForTheIPv4Connect) {
  c.data.serverHost = "game.example";
  p.resolver.hosts["game.example"] = {192, 168, 1, 9};
  Greeted();
  Answer({0x05, 0x00});
  EXPECT_THAT(Sent(), IsEmpty());
  p.resolver.AnswerLookups();
  EXPECT_THAT(Sent(), ElementsAre(0x05, 0x01, 0x00, 0x01, 192, 168, 1, 9, 0x1F, 0x40));
}

TEST_F(Proxy, ReconnectsThroughTheProxyWithCommand28) {
  c.data.loggedIn = c.data.reconnectAllowed = true;
  c.data.SessionNumber = 0x01020304;
  c.frmReconnect().Get();
  ReconnectServer(c.session, c.data.LoginFrame);
  p.socket.FinishConnect(platform::ConnectResult::Connected);
  EXPECT_THAT(Sent(), ElementsAreArray(kGreeting));
  Answer({0x05, 0x00});
  Sent();
  Answer(kConnectDone);
  EXPECT_THAT(SentFrames(), ElementsAre(ExpectedLogin(28, kToken, 0x01020304)));
}

// The watchdog loaded the reconnect window of a logged-in client; the flow's first attempt reaches
// the proxy and the CONNECT goes out.
class ProxyReconnect : public ::testing::Test, public ProxyScene {
 protected:
  ProxyReconnect() {
    c.data.loggedIn = c.data.reconnectAllowed = true;
    c.data.SessionNumber = 0x01020304;
    c.frmReconnect().Get();
    p.clock.Advance(3001);
    p.socket.FinishConnect(platform::ConnectResult::Connected);
    EXPECT_THAT(Sent(), ElementsAreArray(kGreeting));
    Answer({0x05, 0x00});
    EXPECT_THAT(Sent(), ElementsAreArray(kConnect));
  }
};

TEST_F(ProxyReconnect, ASlowTunnelStillLogsInWith28) {
  p.clock.Advance(3000);  // the next attempt tick finds the socket connected, to the proxy only
  Answer(kConnectDone);
  EXPECT_THAT(SentFrames(), ElementsAre(ExpectedLogin(28, kToken, 0x01020304)));
}

TEST_F(ProxyReconnect, ATunnelThatFailsLateLeavesTheAttemptsCounting) {
  p.clock.Advance(3000);
  Answer({0x05, 0x05, 0x00, 0x01, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(c.data.reconnectTries, 1);
  p.clock.Advance(3000);
  EXPECT_EQ(c.data.reconnectTries, 2);
  EXPECT_EQ(p.socket.Connects().back(), (FakeSocket::Target{"127.0.0.2", 1080}));
}

TEST_F(Proxy, QueuedFramesWaitInTheSendRingUntilTheTunnelIsUp) {
  c.data.loggedIn = c.data.reconnectAllowed = true;
  ReconnectServer(c.session, c.data.LoginFrame);
  c.mainForm().TimerBong.Enabled = true;
  p.socket.FinishConnect(platform::ConnectResult::Connected);
  EXPECT_THAT(Sent(), ElementsAreArray(kGreeting));
  SendKeepAlive(c.data, c.table.Seats[0].SeatBit);
  p.clock.Advance(100);
  EXPECT_THAT(Sent(), IsEmpty()) << "the proxy would take a frame for its next request";

  Answer({0x05, 0x00});
  EXPECT_THAT(Sent(), ElementsAreArray(kConnect));
  Answer(kConnectDone);
  p.clock.Advance(100);
  const std::vector<protocol::CommandFrame> frames = SentFrames();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].commandCode(), protocol::CommandCode::ReconnectLogin);
  EXPECT_EQ(frames[1].commandCode(), protocol::CommandCode::KeepAlive);
}

TEST_F(Proxy, TheHallHearsOfTheTunnelBeforeTheLineIsWritten) {
  bool lineWhenPosted = true;
  p.hallLink.onPost = [&](const platform::WindowMessage& m) {
    if (m.message == kHallQueryLeave) lineWhenPosted = !Sysmsg(0).empty();
  };
  Greeted();
  Answer({0x05, 0x00});
  Answer(kConnectDone);
  EXPECT_THAT(PostedToHall(), ElementsAre(kHallQueryLeave));
  EXPECT_FALSE(lineWhenPosted);
  EXPECT_THAT(Sysmsg(0), ElementsAre(QStringLiteral("连接代理服务器成功！")));
}

// Each failure of the exchange shows its box and closes the socket; nothing more follows.
TEST(ProxyFailure, ShowsTheStepsMessageAndClosesTheSocket) {
  struct Case {
    const char* name;
    std::function<void(ProxyScene&)> run;
    QString text;
  };
  const auto toConnect = [](ProxyScene& s) {
    s.Greeted();
    s.Answer({0x05, 0x00});
    s.Sent();
  };
  const Case kCases[] = {
      {"no acceptable method",
       [](ProxyScene& s) {
         s.Greeted();
         s.Answer({0x05, 0xFF});
       },
       kMethodFailed},
      {"not a SOCKS5 proxy",
       [](ProxyScene& s) {
         s.Greeted();
         s.Answer({0x04, 0x00});
       },
       kMethodFailed},
      {"proxy hangs up inside the method reply",
       [](ProxyScene& s) {
         s.Greeted();
         s.Answer({0x05});
         s.p.socket.CloseFromServer();
       },
       kMethodFailed},
      {"wrong password",
       [](ProxyScene& s) {
         s.c.data.proxyUser = "usr";
         s.Greeted();
         s.Answer({0x05, 0x02});
         s.Sent();
         s.Answer({0x01, 0x01});
       },
       kAuthFailed},
      {"user name over 255 bytes",
       [](ProxyScene& s) {
         s.c.data.proxyUser = std::string(256, 'u');
         s.Greeted();
         s.Answer({0x05, 0x02});
       },
       kAuthFailed},
      {"password over 255 bytes",
       [](ProxyScene& s) {
         s.c.data.proxyPassword = std::string(300, 'p');
         s.Greeted();
         s.Answer({0x05, 0x02});
       },
       kAuthFailed},
      {"proxy hangs up instead of the authentication reply",
       [](ProxyScene& s) {
         s.Greeted();
         s.Answer({0x05, 0x02});
         s.Sent();
         s.p.socket.CloseFromServer();
       },
       kAuthFailed},
      {"connect refused",
       [&](ProxyScene& s) {
         toConnect(s);
         s.Answer({0x05, 0x05, 0, 1, 0, 0, 0, 0, 0, 0});
       },
       kConnectFailed},
      {"unknown bound address type",
       [&](ProxyScene& s) {
         toConnect(s);
         s.Answer({0x05, 0x00, 0x00, 0x09});
       },
       kConnectFailed},
      {"proxy hangs up inside the connect reply",
       [&](ProxyScene& s) {
         toConnect(s);
         s.Answer({0x05, 0x00, 0x00});
         s.p.socket.CloseFromServer();
       },
       kConnectFailed},
      {"server name that does not resolve",
       [](ProxyScene& s) {
         s.c.data.serverHost = "nowhere.example";
         s.Greeted();
         s.Answer({0x05, 0x00});
         s.p.resolver.AnswerLookups();
       },
       kConnectFailed},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    ProxyScene s;
    k.run(s);
    EXPECT_THAT(s.p.messageBox.shown, ElementsAre(FakeMessageBox::Shown{kProgramTitle, k.text}));
    EXPECT_EQ(s.p.socket.State(), platform::kSocketClosed);
    EXPECT_FALSE(s.TunnelUp());
    EXPECT_THAT(s.Sent(), IsEmpty()) << "no further message of the exchange";
    EXPECT_FALSE(s.c.mainForm().TimerBong.Enabled);
  }
}

TEST(ProxyFailure, AProxyOutOfReachFailsTheLoginLikeADirectConnect) {
  const std::function<void(ProxyScene&)> kWays[] = {
      [](ProxyScene& s) { s.p.socket.FinishConnect(platform::ConnectResult::Refused); },
      [](ProxyScene& s) { s.p.clock.Advance(10000); },
  };
  for (const auto& fail : kWays) {
    ProxyScene s;
    HallConnect(s.c);
    s.p.clock.Advance(9999);
    EXPECT_THAT(s.Sysmsg(0), IsEmpty());
    fail(s);
    EXPECT_EQ(s.p.socket.State(), platform::kSocketClosed);
    EXPECT_THAT(s.Sysmsg(0), ElementsAre(QStringLiteral("连接服务器失败，请检查您的网络！")));
    EXPECT_THAT(s.p.messageBox.shown, IsEmpty());
  }
}

}  // namespace
}  // namespace session
