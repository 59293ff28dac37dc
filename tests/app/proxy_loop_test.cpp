/*
 * Plays a SOCKS5 proxy by hand to check how the tunnel's progress steers the main loop and the
 * reconnect window. The exchange runs in fixed steps: greeting, choice of method, CONNECT, reply.
 * Only a good reply starts the loop or lets the reconnect login go out. The reconnect tests also
 * move the clock, because attempts follow each other every 3000 ms.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "app/reconnect_form.h"
#include "session/connect_wait.h"
#include "support/login_fixture.h"
#include "support/proxy_exchange.h"

namespace app {
namespace {

using connection_test::ByteList;
using connection_test::ExpectedLogin;
using connection_test::HallConnect;
using connection_test::kConnect;
using connection_test::kConnectDone;
using connection_test::kGreeting;
using connection_test::kToken;
using connection_test::ServerFrame;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// A client set to connect through a SOCKS5 proxy; the hall asked for a connection, the proxy
// accepted it and chose no authentication. The test plays the proxy.
class ProxyLoop : public ConnectionTest {
 protected:
  ProxyLoop() {
    c.data.proxyType = session::kProxySocks5;
    c.data.proxyHost = "127.0.0.2";
    c.data.proxyPort = 1080;
    c.data.SessionToken = kToken;
  }

  // Each check takes the sent bytes away, so the next one sees only the answer to the proxy's
  // latest reply.
  void ReachTheConnect() {
    HallConnect(c);
    p.socket.FinishConnect(platform::ConnectResult::Connected);
    EXPECT_THAT(p.socket.TakeSent(), ElementsAreArray(kGreeting));
    p.socket.PushServerBytes({0x05, 0x00});
    EXPECT_THAT(p.socket.TakeSent(), ElementsAreArray(kConnect));
  }
};

TEST_F(ProxyLoop, TheMainLoopStartsOnceTheTunnelStands) {
  ReachTheConnect();
  EXPECT_FALSE(c.mainForm().TimerBong.Enabled) << "the main loop waits for the tunnel";
  p.socket.PushServerBytes(kConnectDone);
  EXPECT_TRUE(c.mainForm().TimerBong.Enabled);
  EXPECT_THAT(Sysmsg(0), ElementsAre(QStringLiteral("连接代理服务器成功！")));
}

TEST_F(ProxyLoop, AFailedTunnelLeavesTheMainLoopOff) {
  ReachTheConnect();
  // The second byte is the SOCKS5 reply code: 0 means success, and 5 that the target refused the
  // connection.
  p.socket.PushServerBytes({0x05, 0x05, 0, 1, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(p.messageBox.shown.size(), 1u);
  EXPECT_FALSE(c.mainForm().TimerBong.Enabled);
}

TEST_F(ProxyLoop, TheLoopDispatchesTheBytesBehindTheConnectReply) {
  ReachTheConnect();
  ByteList reply = kConnectDone;
  const protocol::CommandFrame answer = ServerFrame(18, 1);
  // Both arrive in one push, so the bytes after the proxy's reply must be passed on to the receive
  // ring instead of being dropped with it.
  reply.insert(reply.end(), answer.data().begin(), answer.data().end());
  p.socket.PushServerBytes(reply);
  Tick(2);
  EXPECT_TRUE(c.data.loggedIn) << "the login answer was dispatched";
}

// The watchdog loaded the reconnect window of a logged-in client; its first attempt reaches the
// proxy and the CONNECT goes out.
class ProxyReconnectWindow : public ProxyLoop {
 protected:
  ProxyReconnectWindow() {
    c.data.loggedIn = c.data.reconnectAllowed = true;
    c.data.SessionNumber = 0x01020304;
    c.frmReconnect().Get();
    // Just past the first attempt at 3000 ms, so the later steps of 3000 ms each cross exactly one
    // attempt tick.
    p.clock.Advance(3001);
    p.socket.FinishConnect(platform::ConnectResult::Connected);
    EXPECT_THAT(p.socket.TakeSent(), ElementsAreArray(kGreeting));
    p.socket.PushServerBytes({0x05, 0x00});
    EXPECT_THAT(p.socket.TakeSent(), ElementsAreArray(kConnect));
  }
};

TEST_F(ProxyReconnectWindow, ASlowTunnelStillLogsInWith28) {
  p.clock.Advance(3000);  // the next attempt tick finds the socket connected, to the proxy only
  EXPECT_TRUE(c.frmReconnect().Loaded());
  p.socket.PushServerBytes(kConnectDone);
  // No time passes after the reply, so the login goes out as the tunnel stands, with 28 and the
  // session number instead of 18 and 0.
  EXPECT_THAT(SentFrames(), ElementsAre(ExpectedLogin(28, kToken, 0x01020304)));
}

TEST_F(ProxyReconnectWindow, ATunnelThatFailsLateLeavesTheAttemptsCounting) {
  p.clock.Advance(3000);
  p.socket.PushServerBytes({0x05, 0x05, 0x00, 0x01, 0, 0, 0, 0, 0, 0});
  // Still 1: the tick at the second 3000 ms found the socket connected and started no new attempt.
  // After the failure the next tick counts again.
  EXPECT_EQ(c.data.reconnectTries, 1);
  p.clock.Advance(3000);
  EXPECT_EQ(c.data.reconnectTries, 2);
  EXPECT_EQ(p.socket.Connects().back(), (FakeSocket::Target{"127.0.0.2", 1080}));
}

TEST_F(ProxyReconnectWindow, ATunnelThatNeverStandsEndsAtTheBoundAndTheNextAttemptFollows) {
  p.clock.Advance(session::kConnectWaitMs);
  EXPECT_EQ(p.socket.State(), platform::kSocketClosed);
  // The bound closes the socket without counting an attempt; that is left to the next attempt
  // tick, which connects to the proxy again.
  EXPECT_EQ(c.data.reconnectTries, 1);
  EXPECT_THAT(Sysmsg(0), ElementsAre(QStringLiteral("正在重新连接服务器..."))) << "no notice inside the flow";
  p.clock.Advance(3000);
  EXPECT_EQ(c.data.reconnectTries, 2);
  EXPECT_EQ(p.socket.Connects().back(), (FakeSocket::Target{"127.0.0.2", 1080}));
}

}  // namespace
}  // namespace app
