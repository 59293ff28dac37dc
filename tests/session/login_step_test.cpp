/*
 * Drives a direct connect and the login step after it against a fake socket and a clock the tests
 * move by hand. A connect comes first, then LoginStep, which sends the login at once if the socket
 * already stands and otherwise leaves a wait that a connect result or the clock ends. The two
 * calls share loginPending, which says a login is still owed, and sessionUp, which says the
 * session got through. The later tests cover the ways that wait can end: a newer connect, a close
 * on purpose, a time-out or a refusal.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/hall/hall_messages.h"
#include "session/connect_wait.h"
#include "session/hall_link.h"
#include "session/login.h"
#include "support/session_scene.h"

namespace session {
namespace {

using connection_test::ExpectedLogin;
using connection_test::kToken;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Spelled out here and not taken from the session, so a changed text there fails these tests.
const QString kConnectFailed = QStringLiteral("连接服务器失败，请检查您的网络！");

class LoginStepAlone : public ::testing::Test, public SessionScene {};

TEST_F(LoginStepAlone, SendsTheLoginFrameOnceTheSocketStands) {
  StartDirectConnect(s);
  EXPECT_THAT(p.socket.Connects(), ElementsAre(FakeSocket::Target{"10.0.0.7", 8000}));
  p.socket.FinishConnect(platform::ConnectResult::Connected);
  EXPECT_THAT(SentFrames(), IsEmpty()) << "a connect before the step is taken up by the step";
  EXPECT_EQ(events.logins, 0);

  LoginStep(s);
  EXPECT_THAT(SentFrames(), ElementsAre(ExpectedLogin(18, kToken, 0)));
  EXPECT_THAT(PostedToHall(), ElementsAre(platform::kHallConnect, platform::kHallQueryLeave));
  EXPECT_EQ(events.logins, 1);
  EXPECT_TRUE(s.data.loginSent);
  EXPECT_TRUE(s.data.sessionUp);
  EXPECT_FALSE(s.data.loginPending);
}

TEST_F(LoginStepAlone, WaitsForThePendingConnectWithoutRunningAgain) {
  StartDirectConnect(s);
  LoginStep(s);
  EXPECT_THAT(PostedToHall(), ElementsAre(platform::kHallConnect));
  // The list still holds a single kHallConnect, so repeated calls during the wait are harmless to
  // the hall.
  LoginStep(s);
  EXPECT_THAT(PostedToHall(), ElementsAre(platform::kHallConnect))
      << "the step does nothing while the connect is pending";
  EXPECT_THAT(SentFrames(), IsEmpty());

  // No further LoginStep follows: the connect result itself completes the waiting login and posts
  // kHallQueryLeave.
  p.socket.FinishConnect(platform::ConnectResult::Connected);
  EXPECT_THAT(SentFrames(), ElementsAre(ExpectedLogin(18, kToken, 0)));
  EXPECT_THAT(PostedToHall(), ElementsAre(platform::kHallConnect, platform::kHallQueryLeave));
  EXPECT_EQ(events.logins, 1);
  EXPECT_TRUE(s.data.sessionUp);
}

TEST_F(LoginStepAlone, GivesTheConnectTenSecondsFromTheStep) {
  StartDirectConnect(s);
  LoginStep(s);
  // 9999 ms leave the login owed with no line written; one more makes 10000 and ends the wait on
  // that very tick.
  p.clock.Advance(9999);
  EXPECT_TRUE(s.data.loginPending);
  EXPECT_THAT(events.lines[0], IsEmpty());
  p.clock.Advance(1);
  EXPECT_FALSE(s.data.loginPending);
  EXPECT_THAT(events.lines[0], ElementsAre(kConnectFailed));
}

// The wait of an earlier connect never fails a newer one: a new connect stops it.
TEST(LoginConnectWait, AStaleTimeOutLeavesANewerConnectAlone) {
  struct Case {
    const char* name;
    // Runs while the first connect's wait is going, and must leave a second connect pending with
    // the clock at 8000 ms.
    std::function<void(SessionScene&)> between;
  };
  const Case kCases[] = {
      {"the connection closed on purpose, then a new connect",
       [](SessionScene& scene) {
         scene.p.clock.Advance(7800);
         CloseConnection(scene.s);
         scene.p.clock.Advance(200);
         StartDirectConnect(scene.s);
       }},
      {"two connects within ten seconds",
       [](SessionScene& scene) {
         scene.p.clock.Advance(8000);
         StartDirectConnect(scene.s);
       }},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    SessionScene scene;
    StartDirectConnect(scene.s);
    LoginStep(scene.s);  // starts waiting for the connect
    k.between(scene);
    // Both cases stand at 8000 ms (7800 + 200, or 8000), so this makes 10100: past the first
    // connect's limit of 10000, but just 2100 into the second. A wait left over from the first
    // would have written its line by now.
    scene.p.clock.Advance(2100);
    EXPECT_TRUE(scene.p.socket.ConnectPending());
    EXPECT_THAT(scene.events.lines[0], IsEmpty());
    EXPECT_TRUE(scene.s.data.loginPending);
  }
}

TEST(LoginConnectWait, ASocketClosedOnPurposeFailsNothing) {
  // One close goes through the session, the other straight to its socket; the wait has to notice
  // both.
  const std::function<void(Session&)> kCloses[] = {CloseConnection, [](Session& s) { s.socket.Close(); }};
  for (const auto& close : kCloses) {
    SessionScene scene;
    StartDirectConnect(scene.s);
    LoginStep(scene.s);
    close(scene.s);
    // The full limit passes, so a wait that outlived the close would report here. Unlike a failed
    // connect, a close on purpose leaves loginPending set.
    scene.p.clock.Advance(10000);
    EXPECT_THAT(scene.events.lines[0], IsEmpty());
    EXPECT_TRUE(scene.s.data.loginPending) << "only the hall's next connection follows";
  }
}

// Every failed connect at a login ends the same way: socket closed, login dropped, one line.
TEST(LoginConnectFailure, ClosesTheSocketAndWaitsForTheHall) {
  struct Case {
    const char* name;
    std::function<void(SessionScene&)> fail;
  };
  const Case kCases[] = {
      {"time-out",
       [](SessionScene& scene) {
         LoginStep(scene.s);
         scene.p.clock.Advance(10000);
       }},
      {"time-out made shorter",
       [](SessionScene& scene) {
         // Set before the step starts the wait, which then ends at 300 ms instead of ten seconds.
         scene.s.connectWait.timeoutMs = 300;
         LoginStep(scene.s);
         scene.p.clock.Advance(300);
       }},
      {"refused before the login step",
       [](SessionScene& scene) { scene.p.socket.FinishConnect(platform::ConnectResult::Refused); }},
      {"refused while the step waits",
       [](SessionScene& scene) {
         LoginStep(scene.s);
         scene.p.socket.FinishConnect(platform::ConnectResult::Refused);
       }},
      {"failed otherwise while the step waits",
       [](SessionScene& scene) {
         LoginStep(scene.s);
         scene.p.socket.FinishConnect(platform::ConnectResult::Failed);
       }},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    SessionScene scene;
    StartDirectConnect(scene.s);
    k.fail(scene);
    EXPECT_EQ(scene.p.socket.State(), platform::kSocketClosed);
    EXPECT_FALSE(scene.s.data.loginPending);
    EXPECT_FALSE(scene.s.data.sessionUp);
    EXPECT_THAT(scene.events.lines[0], ElementsAre(kConnectFailed));
    // Twice the normal wait passes, so a retry or a second report would show as another connect or
    // another line.
    scene.p.clock.Advance(20000);
    EXPECT_EQ(scene.p.socket.Connects().size(), 1u) << "no retry of its own";
    EXPECT_THAT(scene.events.lines[0], ElementsAre(kConnectFailed));

    StartDirectConnect(scene.s);  // the hall's next 0x16
    scene.p.socket.FinishConnect(platform::ConnectResult::Connected);
    LoginStep(scene.s);
    // The failure cleared loginPending, so the new connect has to bring the login back. A count of
    // one also shows that the failed attempt left no frame behind.
    EXPECT_EQ(scene.SentFrames().size(), 1u) << "the next connect logs in";
  }
}

}  // namespace
}  // namespace session
