/*
 * Plays a SOCKS5 proxy byte by byte and checks what the session sends back. After the connect the
 * order is fixed: greeting, user and password if the proxy asks for them, CONNECT, then the reply
 * that raises the tunnel and lets the login frame out. Until that reply the socket belongs to the
 * exchange, and queued game frames stay in the send ring. Other tests cut replies into pieces,
 * delay host lookups, run the reconnect flow with command 28, and fail the exchange at its
 * different stages.
 */
#include "session/proxy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/hall/hall_messages.h"
#include "platform/program_title.h"
#include "session/connect_wait.h"
#include "session/hall_link.h"
#include "session/keep_alive.h"
#include "session/net_steps.h"
#include "session/reconnect.h"
#include "support/proxy_exchange.h"
#include "support/session_scene.h"

namespace session {
namespace {

using connection_test::ByteList;
using connection_test::ExpectedLogin;
using connection_test::kConnect;
using connection_test::kConnectDone;
using connection_test::kGreeting;
using connection_test::kSessionSeatBit;
using connection_test::kToken;
using connection_test::ServerFrame;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The first three are box texts, one for each stage of the exchange. kNotConnected goes to
// events.lines[0] instead, together with the kConnectFailed box, or alone when the proxy itself is
// out of reach.
const QString kMethodFailed = QStringLiteral("请求代理失败！");
const QString kAuthFailed = QStringLiteral("代理服务器用户验证失败！");
const QString kConnectFailed = QStringLiteral("通过代理连接主站失败！");
const QString kNotConnected = QStringLiteral("连接服务器失败，请检查您的网络！");

// A session set to connect through a SOCKS5 proxy at 127.0.0.2:1080; the test plays the proxy.
class ProxyScene : public SessionScene {
 public:
  // No user or password is set here; a test that needs them sets them before the proxy's method
  // reply.
  ProxyScene() {
    s.data.proxyType = kProxySocks5;
    s.data.proxyHost = "127.0.0.2";
    s.data.proxyPort = 1080;
  }

  // The hall asks for a connection and the proxy accepts it.
  void Reach() {
    ConnectViaProxy(s);
    p.socket.FinishConnect(platform::ConnectResult::Connected);
  }
  // Reached, with the greeting taken.
  void Greeted() {
    Reach();
    // Taking the greeting off the socket means the next Sent() holds just what the following
    // answer brings out.
    EXPECT_THAT(p.socket.TakeSent(), ElementsAreArray(kGreeting));
  }
  // The bytes may be part of a reply, or a reply with more behind it; the session has to find the
  // borders itself.
  void Answer(const ByteList& bytes) { p.socket.PushServerBytes(bytes); }
  // Removes what it returns, so a call whose result is dropped clears the sent bytes for later
  // checks.
  ByteList Sent() { return p.socket.TakeSent(); }
  // The session reported the tunnel, which starts the main loop.
  bool TunnelUp() const { return events.tunnels > 0; }
};

class Proxy : public ::testing::Test, public ProxyScene {};

TEST_F(Proxy, WithoutAuthenticationAsksForTheConnectAtOnce) {
  Reach();
  EXPECT_THAT(p.socket.Connects(), ElementsAre(FakeSocket::Target{"127.0.0.2", 1080}));
  EXPECT_THAT(Sent(), ElementsAreArray(kGreeting));
  // Both flags already stand with only the proxy reached and no login frame sent, so neither can
  // tell whether the tunnel is up.
  EXPECT_TRUE(s.data.loginSent);
  EXPECT_TRUE(s.data.sessionUp);

  // Version 5, method 0: no authentication, so the CONNECT follows without a user and password
  // message.
  Answer({0x05, 0x00});
  EXPECT_THAT(Sent(), ElementsAreArray(kConnect));
  EXPECT_FALSE(TunnelUp());

  // The login goes out while this reply is handled; the test makes no LoginStep call.
  Answer(kConnectDone);
  EXPECT_EQ(events.tunnels, 1);
  EXPECT_THAT(SentFrames(), ElementsAre(ExpectedLogin(18, kToken, 0)));
  EXPECT_THAT(PostedToHall(), ElementsAre(platform::kHallQueryLeave));
  EXPECT_THAT(events.lines[0], ElementsAre(QStringLiteral("连接代理服务器成功！")));
  // 6 is the step once the tunnel is up; a CONNECT held back by a lookup stands at 5.
  EXPECT_EQ(s.data.ProxyStep, 6);
}

TEST_F(Proxy, AuthenticatesWhenTheProxyChoosesUserAndPassword) {
  s.data.proxyUser = "usr";
  s.data.proxyPassword = "pw";
  Greeted();
  Answer({0x05, 0x02});
  // Byte 1 is the version of this message. Each text then follows its length in one byte, 3 for
  // "usr" and 2 for "pw", which is why neither may exceed 255 bytes.
  EXPECT_THAT(Sent(), ElementsAre(0x01, 0x03, 'u', 's', 'r', 0x02, 'p', 'w'));
  Answer({0x01, 0x00});
  EXPECT_THAT(Sent(), ElementsAreArray(kConnect));
  Answer(kConnectDone);
  EXPECT_TRUE(TunnelUp());
}

TEST_F(Proxy, LongCredentialsDoNotMatterWithoutAuthentication) {
  // The same excess fails the exchange when the proxy chooses method 2. With method 0 the name is
  // not sent, so its length must not matter.
  s.data.proxyUser = std::string(300, 'u');
  Greeted();
  Answer({0x05, 0x00});
  EXPECT_THAT(Sent(), ElementsAreArray(kConnect));
}

TEST_F(Proxy, JudgesEachReplyOnlyOnceItIsWhole) {
  Greeted();
  // Half of the two-byte method reply: the version is right, but the method is still unknown, so
  // nothing may be sent or failed yet.
  Answer({0x05});
  EXPECT_THAT(Sent(), IsEmpty());
  Answer({0x00});
  EXPECT_THAT(Sent(), ElementsAreArray(kConnect));

  // Address type 3 is a name with its length in front, so the size is known only from the fifth
  // byte on: 4 + 1 + 11 + 2 port bytes = 18.
  const ByteList domainReply = {0x05, 0x00, 0x00, 0x03, 11,  'e', 'x', 'a',  'm',
                                'p',  'l',  'e',  '.',  'c', 'o', 'm', 0x1F, 0x40};
  // Hands over bytes 0 to 16 one at a time and keeps the 18th back, so a tunnel raised too early
  // is caught at the exact byte.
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
  // 4 leading bytes, 16 of address and 2 of port make 22. The first 21 must not raise the tunnel.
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
  // The server's first frame arrives in the same piece as the end of the proxy's reply.
  reply.insert(reply.end(), answer.data().begin(), answer.data().end());
  Answer(reply);
  ASSERT_TRUE(TunnelUp());
  // Exactly one frame in the ring means the reply's own bytes were taken off first; any left over
  // would shift every later frame.
  EXPECT_EQ(s.data.RecvRing.Size(), protocol::kFrameSize);
  EXPECT_TRUE(s.data.recvArrived);
  // The frame waits in RecvRing until this step takes it, just as if it had come in a piece of its
  // own.
  ReceiveStep(s);
  EXPECT_THAT(events.loginAnswers, ElementsAre(true)) << "the login answer was taken";
  EXPECT_TRUE(s.data.loggedIn);
}

TEST_F(Proxy, BytesNobodyAwaitsChangeNothing) {
  s.data.serverHost = "game.example";  // the CONNECT waits for the lookup
  Greeted();
  Answer({0x05, 0x00});
  EXPECT_EQ(s.data.ProxyStep, 5);
  // This looks like the start of a good CONNECT reply, but no CONNECT has gone out. Taking it for
  // one would raise a tunnel nobody asked for.
  Answer({0x05, 0x00, 0x00, 0x01});
  EXPECT_EQ(s.data.ProxyStep, 5);
  EXPECT_THAT(Sent(), IsEmpty());
  EXPECT_THAT(p.messageBox.shown, IsEmpty());
}

TEST_F(Proxy, LooksAHostNameUpForTheIPv4Connect) {
  s.data.serverHost = "game.example";
  p.resolver.hosts["game.example"] = {192, 168, 1, 9};
  Greeted();
  Answer({0x05, 0x00});
  // The lookup stays open until AnswerLookups, so the CONNECT is held back although the method is
  // already agreed.
  EXPECT_THAT(Sent(), IsEmpty());
  p.resolver.AnswerLookups();
  // Address type 1 with the four looked-up bytes, then the port high byte first: 0x1F * 256 + 0x40
  // = 8000.
  EXPECT_THAT(Sent(), ElementsAre(0x05, 0x01, 0x00, 0x01, 192, 168, 1, 9, 0x1F, 0x40));
}

TEST_F(Proxy, ReconnectsThroughTheProxyWithCommand28) {
  // A session that was logged in returns with command 28 and its SessionNumber, where a first
  // login sends 18 and 0.
  s.data.loggedIn = s.data.reconnectAllowed = true;
  s.data.SessionNumber = 0x01020304;
  ReconnectServer(s, s.data.LoginFrame);
  p.socket.FinishConnect(platform::ConnectResult::Connected);
  EXPECT_THAT(Sent(), ElementsAreArray(kGreeting));
  Answer({0x05, 0x00});
  // Takes the CONNECT off the socket, so that what remains to be read as frames is the login.
  Sent();
  Answer(kConnectDone);
  EXPECT_THAT(SentFrames(), ElementsAre(ExpectedLogin(28, kToken, 0x01020304)));
}

// The first attempt of a logged-in session's reconnect flow reached the proxy and the CONNECT went out.
class ProxyReconnect : public ::testing::Test, public ProxyScene {
 protected:
  // Leaves one try counted, the proxy connected and the CONNECT unanswered. The checks are EXPECT
  // because gtest's ASSERT cannot be used in a constructor.
  ProxyReconnect() {
    s.data.loggedIn = s.data.reconnectAllowed = true;
    s.data.SessionNumber = 0x01020304;
    EXPECT_EQ(NextReconnectAttempt(s), ReconnectTurn::Attempted);
    p.socket.FinishConnect(platform::ConnectResult::Connected);
    EXPECT_THAT(Sent(), ElementsAreArray(kGreeting));
    Answer({0x05, 0x00});
    EXPECT_THAT(Sent(), ElementsAreArray(kConnect));
  }
};

TEST_F(ProxyReconnect, ASlowTunnelStillLogsInWith28) {
  // A new attempt at this point would throw away a tunnel that may be about to come up.
  EXPECT_EQ(NextReconnectAttempt(s), ReconnectTurn::Waiting) << "connected to the proxy only";
  Answer(kConnectDone);
  EXPECT_THAT(SentFrames(), ElementsAre(ExpectedLogin(28, kToken, 0x01020304)));
  // The flow is over once the login has gone out; the server has not answered it yet.
  EXPECT_EQ(NextReconnectAttempt(s), ReconnectTurn::Over);
}

TEST_F(ProxyReconnect, ATunnelThatFailsLateLeavesTheAttemptsCounting) {
  EXPECT_EQ(NextReconnectAttempt(s), ReconnectTurn::Waiting);
  // A complete refusal, with code 5 in the second byte. The count stays at 1 through the failure
  // and the next turn makes it 2, so a late failure neither restarts the count nor ends the flow.
  Answer({0x05, 0x05, 0x00, 0x01, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(s.data.reconnectTries, 1);
  EXPECT_EQ(NextReconnectAttempt(s), ReconnectTurn::Attempted);
  EXPECT_EQ(s.data.reconnectTries, 2);
  EXPECT_EQ(p.socket.Connects().back(), (FakeSocket::Target{"127.0.0.2", 1080}));
}

// Only a lookup of the proxy this attempt would reach is let go on; any other is closed.
TEST(ProxyReconnectLookup, AnAttemptKeepsOnlyTheLookupOfItsOwnProxy) {
  struct Case {
    const char* name;
    // Where the socket is already heading when the attempt comes; kept says whether the attempt
    // lets it go on.
    FakeSocket::Target lookingUp;
    bool kept;
  };
  const Case kCases[] = {
      {"the proxy", {"127.0.0.2", 1080}, true},
      {"another host", {"127.0.0.3", 1080}, false},
      {"another port", {"127.0.0.2", 1081}, false},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    ProxyScene scene;
    scene.s.data.loggedIn = scene.s.data.reconnectAllowed = true;
    FakeSocket& socket = scene.p.socket;
    // Has to come before Connect, which would otherwise get past the lookup the test is about.
    socket.HoldLookups();
    socket.RemoteHost = k.lookingUp.host;
    socket.RemotePort = k.lookingUp.port;
    // Connects on the socket directly, which lets a case aim at a host or port the session would
    // not pick.
    socket.Connect();
    // A lookup that is let go on still counts as an attempt, although no new connect is made.
    EXPECT_EQ(NextReconnectAttempt(scene.s), ReconnectTurn::Attempted);
    // Kept: no close, and the connect above stays the only one. Otherwise one close and a second
    // connect, which goes to the session's own proxy.
    EXPECT_EQ(socket.CloseCalls(), k.kept ? 0 : 1);
    EXPECT_EQ(socket.Connects().size(), k.kept ? 1u : 2u);
    EXPECT_EQ(socket.Connects().back(), (FakeSocket::Target{"127.0.0.2", 1080}));
  }
}

TEST_F(Proxy, QueuedFramesWaitInTheSendRingUntilTheTunnelIsUp) {
  s.data.loggedIn = s.data.reconnectAllowed = true;
  ReconnectServer(s, s.data.LoginFrame);
  p.socket.FinishConnect(platform::ConnectResult::Connected);
  EXPECT_THAT(Sent(), ElementsAreArray(kGreeting));
  SendKeepAlive(s.data, kSessionSeatBit);
  // The keep-alive is waiting now, so these steps have something to send and must still write
  // nothing to the socket.
  SendStep(s);
  SendStep(s);
  EXPECT_THAT(Sent(), IsEmpty()) << "the proxy would take a frame for its next request";

  Answer({0x05, 0x00});
  EXPECT_THAT(Sent(), ElementsAreArray(kConnect));
  Answer(kConnectDone);
  SendStep(s);
  SendStep(s);
  const std::vector<protocol::CommandFrame> frames = SentFrames();
  ASSERT_EQ(frames.size(), 2u);
  // The login leads although the keep-alive was queued while the tunnel was still down.
  EXPECT_EQ(frames[0].commandCode(), protocol::CommandCode::ReconnectLogin);
  EXPECT_EQ(frames[1].commandCode(), protocol::CommandCode::KeepAlive);
}

TEST_F(Proxy, TheHallHearsOfTheTunnelBeforeTheLineIsWritten) {
  // Starts as true, so the check below also fails if kHallQueryLeave is not posted at all.
  bool lineWhenPosted = true;
  p.hallLink.onPost = [&](const platform::WindowMessage& m) {
    if (m.message == platform::kHallQueryLeave) lineWhenPosted = !events.lines[0].empty();
  };
  Greeted();
  Answer({0x05, 0x00});
  Answer(kConnectDone);
  EXPECT_THAT(PostedToHall(), ElementsAre(platform::kHallQueryLeave));
  EXPECT_FALSE(lineWhenPosted);
  EXPECT_THAT(events.lines[0], ElementsAre(QStringLiteral("连接代理服务器成功！")));
}

// Each failure of the exchange shows its box and closes the socket; nothing more follows. A proxy
// that leaves a step unanswered past the connect wait fails it as one that hangs up. A server out
// of reach behind the proxy is a failed connect as well, with its notice.
TEST(ProxyFailure, ShowsTheStepsMessageAndClosesTheSocket) {
  struct Case {
    const char* name;
    // Takes a fresh scene up to its failure. Whatever was sent before that point must be taken
    // off, since the loop expects no bytes left at the end.
    std::function<void(ProxyScene&)> run;
    QString text;
  };
  // Stops where the CONNECT has been sent and taken and its reply is still due.
  const auto toConnect = [](ProxyScene& scene) {
    scene.Greeted();
    scene.Answer({0x05, 0x00});
    scene.Sent();
  };
  const Case kCases[] = {
      {"no acceptable method",
       [](ProxyScene& scene) {
         scene.Greeted();
         // 0xFF is how a SOCKS5 proxy says that it accepts none of the offered methods.
         scene.Answer({0x05, 0xFF});
       },
       kMethodFailed},
      {"not a SOCKS5 proxy",
       [](ProxyScene& scene) {
         scene.Greeted();
         scene.Answer({0x04, 0x00});
       },
       kMethodFailed},
      {"proxy hangs up inside the method reply",
       [](ProxyScene& scene) {
         scene.Greeted();
         scene.Answer({0x05});
         scene.p.socket.CloseFromServer();
       },
       kMethodFailed},
      {"wrong password",
       [](ProxyScene& scene) {
         scene.s.data.proxyUser = "usr";
         scene.Greeted();
         scene.Answer({0x05, 0x02});
         scene.Sent();
         scene.Answer({0x01, 0x01});
       },
       kAuthFailed},
      {"user name over 255 bytes",
       [](ProxyScene& scene) {
         // 256 is the first length that no longer fits the one length byte. No Sent() follows, so
         // the loop's last check also shows that no part of the message went out.
         scene.s.data.proxyUser = std::string(256, 'u');
         scene.Greeted();
         scene.Answer({0x05, 0x02});
       },
       kAuthFailed},
      {"password over 255 bytes",
       [](ProxyScene& scene) {
         scene.s.data.proxyPassword = std::string(300, 'p');
         scene.Greeted();
         scene.Answer({0x05, 0x02});
       },
       kAuthFailed},
      {"proxy hangs up instead of the authentication reply",
       [](ProxyScene& scene) {
         scene.Greeted();
         scene.Answer({0x05, 0x02});
         scene.Sent();
         scene.p.socket.CloseFromServer();
       },
       kAuthFailed},
      {"connect refused",
       [&](ProxyScene& scene) {
         toConnect(scene);
         scene.Answer({0x05, 0x05, 0, 1, 0, 0, 0, 0, 0, 0});
       },
       kConnectFailed},
      {"unknown bound address type",
       [&](ProxyScene& scene) {
         toConnect(scene);
         // An unknown type gives no length to wait for, so the reply has to fail at its fourth
         // byte.
         scene.Answer({0x05, 0x00, 0x00, 0x09});
       },
       kConnectFailed},
      {"proxy hangs up inside the connect reply",
       [&](ProxyScene& scene) {
         toConnect(scene);
         scene.Answer({0x05, 0x00, 0x00});
         scene.p.socket.CloseFromServer();
       },
       kConnectFailed},
      {"proxy silent after the greeting",
       [](ProxyScene& scene) {
         scene.Greeted();
         // The clock has not moved since the connect, so this one step spends the whole wait. The
         // box depends on the stage the silence falls in.
         scene.p.clock.Advance(kConnectWaitMs);
       },
       kMethodFailed},
      {"proxy silent after the user and password",
       [](ProxyScene& scene) {
         scene.Greeted();
         scene.Answer({0x05, 0x02});
         scene.Sent();
         scene.p.clock.Advance(kConnectWaitMs);
       },
       kAuthFailed},
      {"proxy silent after the connect",
       [&](ProxyScene& scene) {
         toConnect(scene);
         scene.p.clock.Advance(kConnectWaitMs);
       },
       kConnectFailed},
      {"server name that does not resolve",
       [](ProxyScene& scene) {
         scene.s.data.serverHost = "nowhere.example";
         scene.Greeted();
         scene.Answer({0x05, 0x00});
         // The resolver was given no address for this name, so the lookup fails. The CONNECT was
         // never sent, yet the box is the one of that stage.
         scene.p.resolver.AnswerLookups();
       },
       kConnectFailed},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    ProxyScene scene;
    k.run(scene);
    EXPECT_THAT(scene.p.messageBox.shown,
                ElementsAre(FakeMessageBox::Shown{platform::kProgramTitle, k.text}));
    EXPECT_EQ(scene.p.socket.State(), platform::kSocketClosed);
    EXPECT_FALSE(scene.TunnelUp());
    EXPECT_FALSE(scene.s.data.proxyStageDone);
    EXPECT_THAT(scene.Sent(), IsEmpty()) << "no further message of the exchange";
    // A failure in the CONNECT stage writes the line besides its box; the two earlier stages show
    // the box alone.
    const std::vector<QString> notice =
        k.text == kConnectFailed ? std::vector<QString>{kNotConnected} : std::vector<QString>{};
    EXPECT_EQ(scene.events.lines[0], notice);
    // Another full wait passes, in which a timer left running would add a second box or line.
    scene.p.clock.Advance(kConnectWaitMs);
    EXPECT_EQ(scene.events.lines[0], notice) << "the attempt's wait ended with it";
    EXPECT_EQ(scene.p.messageBox.shown.size(), 1u);
  }
}

TEST(ProxyFailure, AProxyOutOfReachFailsTheLoginLikeADirectConnect) {
  const std::function<void(ProxyScene&)> kWays[] = {
      [](ProxyScene& scene) { scene.p.socket.FinishConnect(platform::ConnectResult::Refused); },
      [](ProxyScene& scene) { scene.p.clock.Advance(1); },
  };
  for (const auto& fail : kWays) {
    ProxyScene scene;
    ConnectViaProxy(scene.s);
    // Both ways start at 9999 ms with nothing reported: one is then refused, the other gets the
    // millisecond that makes 10000.
    scene.p.clock.Advance(9999);
    EXPECT_THAT(scene.events.lines[0], IsEmpty());
    fail(scene);
    EXPECT_EQ(scene.p.socket.State(), platform::kSocketClosed);
    EXPECT_THAT(scene.events.lines[0], ElementsAre(kNotConnected));
    // Boxes belong to failures inside the exchange, which did not begin here.
    EXPECT_THAT(scene.p.messageBox.shown, IsEmpty());
    EXPECT_FALSE(scene.TunnelUp());
  }
}

}  // namespace
}  // namespace session
