#include <gtest/gtest.h>

#include "login_network.h"

namespace session {
namespace {

using connection_test::ExpectedLogin;
using connection_test::HallConnect;
using connection_test::kOwnSeatBit;
using connection_test::kToken;
using connection_test::ServerFrame;

class LoginServer : public NetworkTest {
 protected:
  void LogIn() {
    HallConnect(c);
    p.clock.Advance(200);  // the login step waits for the connect
    EXPECT_EQ(NextFrameAtServer(), ExpectedLogin(18, {0, 0}, 0));
    ServerSends(ServerFrame(18, 1));
    ASSERT_TRUE(c.data.loggedIn);
  }
};

TEST_F(LoginServer, LogsInAndKeepsTheConnectionAlive) {
  LogIn();
  p.clock.Advance(5000);
  const protocol::CommandFrame keepAlive = NextFrameAtServer();
  EXPECT_EQ(keepAlive.u8(3), 24);
  EXPECT_EQ(keepAlive.u8(6), kOwnSeatBit);
  EXPECT_EQ(keepAlive.sessionToken(), kToken);
  p.clock.Advance(5000);
  EXPECT_EQ(NextFrameAtServer().u8(3), 24);
}

TEST_F(LoginServer, ReconnectsWith28AfterTheServerDrops) {
  LogIn();
  c.data.SessionNumber = 0x00010380;
  server.Drop();
  ASSERT_TRUE(RunEventsUntil([&] { return p.socket.State() != platform::kSocketConnected; }));
  p.clock.Advance(50);
  ASSERT_TRUE(c.frmReconnect().Loaded());

  p.clock.Advance(3001 + 200);  // the first attempt, then the login step
  EXPECT_EQ(NextFrameAtServer(), ExpectedLogin(28, kToken, 0x00010380));
  EXPECT_EQ(server.Connections(), 2);
  ServerSends(ServerFrame(29, 1));
  EXPECT_TRUE(c.data.loggedIn);
  EXPECT_TRUE(c.data.longLeaveWait);
  p.clock.Advance(3000);
  EXPECT_FALSE(c.frmReconnect().Loaded());

  p.clock.Advance(5000);
  EXPECT_EQ(NextFrameAtServer().u8(3), 24) << "the keep-alive runs on over the new connection";
}

}  // namespace
}  // namespace session
