/*
 * Checks when the main loop sends the login frame after the hall has asked for a connection. Each
 * test lets the fake socket finish, refuse or keep the connect pending, then counts ticks and
 * reads the sent frames, the hall messages and the message list. The order matters: the hall's
 * request comes first, then the connect result, then the ticks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "app/hall_window_proc.h"
#include "platform/hall/hall_messages.h"
#include "props/props.h"
#include "support/login_fixture.h"
#include "support/mock_props_plugin.h"

namespace app {
namespace {

using connection_test::ExpectedLogin;
using connection_test::HallConnect;
using connection_test::kToken;
using platform::kHallConnect;
using platform::kHallQueryLeave;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const QString kConnectFailed = QStringLiteral("连接服务器失败，请检查您的网络！");

// The main loop runs the session's login step; these are its turns and what the client makes of it.
class LoginLoop : public ConnectionTest {
 protected:
  LoginLoop() { c.data.SessionToken = kToken; }
};

TEST_F(LoginLoop, SendsTheLoginFrameOnTheFourthTickAfterTheHallAsks) {
  HallConnect(c);
  p.socket.FinishConnect(platform::ConnectResult::Connected);
  Tick(3);
  EXPECT_THAT(SentFrames(), IsEmpty());
  EXPECT_THAT(PostedToHall(), IsEmpty());

  Tick();
  EXPECT_THAT(SentFrames(), ElementsAre(ExpectedLogin(18, kToken, 0)));
  EXPECT_THAT(PostedToHall(), ElementsAre(platform::kHallConnect, platform::kHallQueryLeave));
}

TEST_F(LoginLoop, KeepsTickingWhileTheConnectIsPending) {
  HallConnect(c);
  Tick(4);
  // Far more than the four ticks a login needs, so only the pending connect can be holding the
  // frame back.
  Tick(20);
  EXPECT_THAT(PostedToHall(), ElementsAre(platform::kHallConnect))
      << "the step does not run while the connect is pending";
  EXPECT_THAT(SentFrames(), IsEmpty());
  EXPECT_TRUE(c.mainForm().TimerBong.Enabled);

  p.socket.FinishConnect(platform::ConnectResult::Connected);
  // No tick lies between the connect and this check: the waiting login goes out as soon as the
  // connect finishes.
  EXPECT_THAT(SentFrames(), ElementsAre(ExpectedLogin(18, kToken, 0)));
}

TEST_F(LoginLoop, IsNotSentWhileTheReceiveRingHoldsAnyByte) {
  HallConnect(c);
  p.socket.FinishConnect(platform::ConnectResult::Connected);
  // A single byte is no whole frame, so no dispatch takes it out and the ring stays non-empty
  // through all twelve ticks.
  p.socket.PushServerBytes({0x01});
  Tick(12);
  EXPECT_THAT(SentFrames(), IsEmpty());
  EXPECT_TRUE(c.data.loginPending);
}

TEST_F(LoginLoop, TellsTheLoadedPlugInThatTheLoginWentOut) {
  auto plugin = std::make_unique<MockPropsPlugin>();
  // Set before the move below, because the client owns the plug-in afterwards; the mock checks the
  // call when it is destroyed.
  EXPECT_CALL(*plugin, rec_state(props::PluginReport::Reconnect, true, ::testing::Eq(std::nullopt)));
  c.setPropsPlugin(std::move(plugin));
  c.props().state.Prop_State = 1;
  HallConnect(c);
  p.socket.FinishConnect(platform::ConnectResult::Connected);
  Tick(4);
}

// A failed connect leaves one line in the window; the loop's ticks try nothing until the hall asks.
TEST_F(LoginLoop, AFailedConnectWaitsForTheHallsNextConnection) {
  HallConnect(c);
  p.socket.FinishConnect(platform::ConnectResult::Refused);
  EXPECT_THAT(Sysmsg(0), ElementsAre(kConnectFailed));
  Tick(40);
  EXPECT_THAT(SentFrames(), IsEmpty());
  EXPECT_THAT(Sysmsg(0), ElementsAre(kConnectFailed)) << "one line, no retry of its own";

  HallConnect(c);
  p.socket.FinishConnect(platform::ConnectResult::Connected);
  Tick(4);
  EXPECT_EQ(SentFrames().size(), 1u) << "the hall's next 0x16 logs in";
}

TEST_F(LoginLoop, TheHallsLeaveEndsTheWaitOfTheConnectItDrops) {
  HallConnect(c);
  Tick(4);  // the login step starts waiting for the connect
  p.clock.Advance(7800);
  HallWindowProc(c, {platform::kHallLeave, 0, 0});
  p.clock.Advance(200);
  HallConnect(c);
  // Now 10100 ms have passed since the first wait began, but only 2100 ms since the second
  // connect. A wait left over from the dropped connect would count the longer time and could give
  // up on the new one.
  p.clock.Advance(2100);
  EXPECT_TRUE(p.socket.ConnectPending());
  EXPECT_THAT(Sysmsg(0), IsEmpty());
  EXPECT_TRUE(c.data.loginPending);
}

}  // namespace
}  // namespace app
