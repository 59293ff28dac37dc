#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "login_fixture.h"
#include "mock_props_plugin.h"

namespace session {
namespace {

using connection_test::ExpectedLogin;
using connection_test::HallConnect;
using connection_test::kToken;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const QString kConnectFailed = QStringLiteral("连接服务器失败，请检查您的网络！");

class LoginStep : public ConnectionTest {
 protected:
  LoginStep() { c.data.SessionToken = kToken; }
};

TEST_F(LoginStep, SendsTheLoginFrameOnTheFourthTickAfterTheHallAsks) {
  HallConnect(c);
  EXPECT_THAT(p.socket.Connects(), ElementsAre(FakeSocket::Target{"10.0.0.7", 8000}));
  p.socket.FinishConnect(platform::ConnectResult::Connected);
  Tick(3);
  EXPECT_THAT(SentFrames(), IsEmpty());
  EXPECT_THAT(PostedToHall(), IsEmpty());

  Tick();
  EXPECT_THAT(SentFrames(), ElementsAre(ExpectedLogin(18, kToken, 0)));
  EXPECT_THAT(PostedToHall(), ElementsAre(kHallConnect, kHallQueryLeave));
  EXPECT_TRUE(c.data.loginSent);
  EXPECT_TRUE(c.data.sessionUp);
  EXPECT_FALSE(c.data.loginPending);
}

TEST_F(LoginStep, WaitsForThePendingConnectWithoutRunningAgain) {
  HallConnect(c);
  Tick(4);
  EXPECT_THAT(PostedToHall(), ElementsAre(kHallConnect));
  Tick(20);
  EXPECT_THAT(PostedToHall(), ElementsAre(kHallConnect))
      << "the step does not run while the connect is pending";
  EXPECT_THAT(SentFrames(), IsEmpty());
  EXPECT_TRUE(c.mainForm().TimerBong.Enabled) << "the main loop keeps running meanwhile";

  p.socket.FinishConnect(platform::ConnectResult::Connected);
  EXPECT_THAT(SentFrames(), ElementsAre(ExpectedLogin(18, kToken, 0)));
  EXPECT_THAT(PostedToHall(), ElementsAre(kHallConnect, kHallQueryLeave));
  EXPECT_TRUE(c.data.sessionUp);
}

TEST_F(LoginStep, IsNotSentWhileTheReceiveRingHoldsAnyByte) {
  HallConnect(c);
  p.socket.FinishConnect(platform::ConnectResult::Connected);
  p.socket.PushServerBytes({0x01});
  Tick(12);
  EXPECT_THAT(SentFrames(), IsEmpty());
  EXPECT_TRUE(c.data.loginPending);
}

TEST_F(LoginStep, TellsTheLoadedPlugInThatTheLoginWentOut) {
  auto plugin = std::make_unique<MockPropsPlugin>();
  EXPECT_CALL(*plugin, rec_state(3, true));
  c.setPropsPlugin(std::move(plugin));
  c.props.Prop_State = 1;
  HallConnect(c);
  p.socket.FinishConnect(platform::ConnectResult::Connected);
  Tick(4);
}

TEST_F(LoginStep, GivesTheConnectTenSecondsFromTheStep) {
  HallConnect(c);
  Tick(4);
  p.clock.Advance(9999);
  EXPECT_TRUE(c.data.loginPending);
  EXPECT_THAT(Sysmsg(0), IsEmpty());
  p.clock.Advance(1);
  EXPECT_FALSE(c.data.loginPending);
  EXPECT_THAT(Sysmsg(0), ElementsAre(kConnectFailed));
}

// The wait of an earlier connect never fails a newer one: a new connect or a leave stops it.
TEST(LoginConnectWait, AStaleTimeOutLeavesANewerConnectAlone) {
  struct Case {
    const char* name;
    std::function<void(ConnectionScene&)> between;
  };
  const Case kCases[] = {
      {"the hall's leave, then its connection",
       [](ConnectionScene& s) {
         s.p.clock.Advance(7800);
         app::HallWindowProc(s.c, {kHallLeave, 0, 0});
         s.p.clock.Advance(200);
         HallConnect(s.c);
       }},
      {"two connections of the hall within ten seconds",
       [](ConnectionScene& s) {
         s.p.clock.Advance(8000);
         HallConnect(s.c);
       }},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    ConnectionScene s;
    HallConnect(s.c);
    s.Tick(4);  // the login step starts waiting for the connect
    k.between(s);
    s.p.clock.Advance(2100);
    EXPECT_TRUE(s.p.socket.ConnectPending());
    EXPECT_THAT(s.Sysmsg(0), IsEmpty());
    EXPECT_TRUE(s.c.data.loginPending);
  }
}

// Every failed connect at a login ends the same way: socket closed, login dropped, one line.
TEST(LoginConnectFailure, ClosesTheSocketAndWaitsForTheHall) {
  struct Case {
    const char* name;
    std::function<void(ConnectionScene&)> fail;
  };
  const Case kCases[] = {
      {"time-out", [](ConnectionScene& s) { s.p.clock.Advance(200 + 10000); }},
      {"time-out made shorter",
       [](ConnectionScene& s) {
         s.c.session.connectWait.timeoutMs = 300;
         s.p.clock.Advance(200 + 300);
       }},
      {"refused before the login step",
       [](ConnectionScene& s) { s.p.socket.FinishConnect(platform::ConnectResult::Refused); }},
      {"refused while the step waits",
       [](ConnectionScene& s) {
         s.Tick(4);
         s.p.socket.FinishConnect(platform::ConnectResult::Refused);
       }},
      {"failed otherwise while the step waits",
       [](ConnectionScene& s) {
         s.Tick(4);
         s.p.socket.FinishConnect(platform::ConnectResult::Failed);
       }},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    ConnectionScene s;
    HallConnect(s.c);
    k.fail(s);
    EXPECT_EQ(s.p.socket.State(), platform::kSocketClosed);
    EXPECT_FALSE(s.c.data.loginPending);
    EXPECT_FALSE(s.c.data.sessionUp);
    EXPECT_THAT(s.Sysmsg(0), ElementsAre(kConnectFailed));
    s.Tick(40);
    EXPECT_THAT(s.SentFrames(), IsEmpty());
    EXPECT_THAT(s.Sysmsg(0), ElementsAre(kConnectFailed)) << "one line, no retry of its own";

    HallConnect(s.c);
    s.p.socket.FinishConnect(platform::ConnectResult::Connected);
    s.Tick(4);
    EXPECT_EQ(s.SentFrames().size(), 1u) << "the hall's next 0x16 logs in";
  }
}

}  // namespace
}  // namespace session
