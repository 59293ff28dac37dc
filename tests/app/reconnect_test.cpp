/*
 * Drives a client on fakes through losing its server connection and getting it back. LoggedInScene
 * first logs the client in; Drop then closes the socket and runs one tick, in which the watchdog,
 * if reconnectAllowed is set, loads the reconnect window. From there the fake clock carries the
 * flow: attempts are due after 3001 ms and then 3000 ms apart, and an attempt that finds the
 * socket connected unloads the window. Tests steer the fake socket, then compare frames, Sysmsg
 * lists, message boxes and posts to the hall. Ending the process throws ProcessEnded, so tests can
 * still read the state.
 */
#include "session/reconnect.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/leave.h"
#include "app/reconnect_form.h"
#include "platform/program_title.h"
#include "props/props.h"
#include "session/connect_wait.h"
#include "session/dispatcher.h"
#include "support/fake_process_end.h"
#include "support/frame_bytes.h"
#include "support/login_fixture.h"
#include "support/mock_props_plugin.h"
#include "support/proxy_exchange.h"

namespace session {
namespace {

using connection_test::ExpectedLogin;
using connection_test::HallConnect;
using connection_test::kHallTitle;
using connection_test::kToken;
using connection_test::ServerFrame;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Written low byte first this is 80 03 01 00, the four bytes a LoginFrame of command 28 carries
// from offset 268.
constexpr std::uint32_t kSessionNumber = 0x00010380;
const QString kReconnecting = QStringLiteral("正在重新连接服务器...");

// Logged in through the main loop; the hall's posts so far are forgotten. A plain class, so a table
// of cases can build a fresh scene per case.
class LoggedInScene : public ConnectionScene {
 public:
  // The order matters: the connect has to finish before the ticks that send the login, and the
  // answer, command 18 with result 1, has to follow them. EXPECT records a failed login here
  // without stopping the test body.
  LoggedInScene() {
    HallConnect(c);
    p.socket.FinishConnect(platform::ConnectResult::Connected);
    Tick(4);
    Push(ServerFrame(18, 1));
    Tick(2);
    EXPECT_TRUE(c.data.loggedIn);
    EXPECT_EQ(c.data.SessionToken, kToken);
    // Set by hand after the login, so that a reconnect has a nonzero number to hand back.
    c.data.SessionNumber = kSessionNumber;
    // Taking the frames empties the record; without this the login of command 18 would turn up in
    // the first SentFrames() of a test.
    SentFrames();
    // The new fake needs the hall's window added again, because the watchdog ends the process when
    // it cannot find the hall.
    p.hallLink = FakeHallLink();
    p.hallLink.AddWindow(kHallTitle);
  }

  // The server hangs up and the next tick's watchdog notices.
  void Drop() {
    p.socket.CloseFromServer();
    Tick();
  }

  // A loaded reconnect window is the tests' sign that the flow is still running; the window itself
  // stays hidden.
  bool ReconnectLoaded() { return c.frmReconnect().Loaded(); }
};

// GoogleTest builds a new fixture object for each test, so each one starts from its own finished
// login.
class LoggedIn : public ::testing::Test, public LoggedInScene {};

TEST_F(LoggedIn, WatchdogLeavesAConnectedSessionAlone) {
  Tick(100);
  EXPECT_TRUE(c.data.sessionUp);
  EXPECT_FALSE(ReconnectLoaded());
}

TEST_F(LoggedIn, WatchdogHandsALostConnectionToTheHiddenReconnectWindow) {
  Drop();
  EXPECT_FALSE(c.data.loggedIn);
  EXPECT_FALSE(c.data.sessionUp);
  ASSERT_TRUE(ReconnectLoaded());
  EXPECT_FALSE(c.frmReconnect().Get().Visible);
  EXPECT_THAT(p.messageBox.shown, IsEmpty());
}

// With reconnecting not allowed, both flags keep their values from before the drop even after 100
// more ticks, so neither of them tells here that the socket is open.
TEST_F(LoggedIn, WatchdogOnlyKeepsLookingWithoutReconnectAllowed) {
  c.data.reconnectAllowed = false;
  Drop();
  Tick(100);
  EXPECT_TRUE(c.data.sessionUp);
  EXPECT_TRUE(c.data.loggedIn);
  EXPECT_FALSE(ReconnectLoaded());
}

TEST_F(LoggedIn, WatchdogEndsWhenTheHallIsGone) {
  p.hallLink.RemoveWindow(kHallTitle);
  // Drop() is spelled out here because the tick that notices the loss is the one that throws, and
  // it has to stand inside EXPECT_THROW.
  p.socket.CloseFromServer();
  EXPECT_THROW(Tick(), ProcessEnded);
  EXPECT_THAT(p.messageBox.shown, ElementsAre(FakeMessageBox::Shown{
                                      platform::kProgramTitle, QStringLiteral("没有找到Morvane山庄！")}));
  EXPECT_FALSE(ReconnectLoaded());
}

TEST_F(LoggedIn, FirstAttemptComesThreeSecondsAfterTheLoadAndLogsInWith28) {
  Drop();
  // The connect made by the login is already in the list, so the tests compare against a count
  // taken beforehand.
  const auto connectsBefore = p.socket.Connects().size();
  p.clock.Advance(3000);  // the countdown takes 1 ms first
  EXPECT_EQ(p.socket.Connects().size(), connectsBefore);
  EXPECT_THAT(Sysmsg(0), ElementsAre(QStringLiteral("连接服务器成功！"))) << "loading shows nothing";

  p.clock.Advance(1);
  EXPECT_EQ(p.socket.Connects().size(), connectsBefore + 1);
  EXPECT_EQ(p.socket.Connects().back(), (FakeSocket::Target{"10.0.0.7", 8000}));
  // ElementsAre matches the whole list, so this also shows that the earlier success line was
  // cleared when the attempt began.
  EXPECT_THAT(Sysmsg(0), ElementsAre(kReconnecting));
  EXPECT_THAT(Sysmsg(1), IsEmpty());
  EXPECT_EQ(c.data.reconnectTries, 1);
  EXPECT_EQ(c.frmReconnect().Get().lbTime.Caption.value(), QStringLiteral("0 秒后自动重连"));
  // The attempt rewrites LoginFrame at once, while the connect is still pending; the frame goes
  // out only after FinishConnect and the ticks below.
  EXPECT_EQ(c.data.LoginFrame, ExpectedLogin(28, kToken, kSessionNumber));

  p.socket.FinishConnect(platform::ConnectResult::Connected);
  Tick(4);
  EXPECT_THAT(SentFrames(), ElementsAre(ExpectedLogin(28, kToken, kSessionNumber)));
  EXPECT_TRUE(c.data.sessionUp);

  Push(ServerFrame(29, 1));
  Tick(2);
  EXPECT_TRUE(c.data.loggedIn);
  EXPECT_TRUE(c.data.longLeaveWait);
  EXPECT_THAT(Sysmsg(0), ElementsAre(QStringLiteral("正在重连服务器，请等待...！")));
  EXPECT_TRUE(ReconnectLoaded());
  // The accepted answer leaves the window loaded. It is the attempt timer, firing once more, that
  // sees the connection and unloads it without a further try.
  p.clock.Advance(3000);
  EXPECT_FALSE(ReconnectLoaded()) << "the next attempt tick finds the socket connected";
}

TEST_F(LoggedIn, ReturnsTheSessionNumberOfCommand1ByteForByte) {
  protocol::CommandFrame handStart = ServerFrame(1);
  handStart.setBytes(268, std::vector<std::uint8_t>{0x80, 0x03, 0x01, 0x00});
  DispatchServerMessage(c.session, handStart);
  ReconnectServer(c.session, c.data.LoginFrame);
  // The number is read back as single bytes from the same offset, so a change of byte order on the
  // way would show.
  const auto number = c.data.LoginFrame.bytes(268, 4);
  EXPECT_THAT(std::vector<std::uint8_t>(number.begin(), number.end()), ElementsAre(0x80, 0x03, 0x01, 0x00));
}

TEST_F(LoggedIn, StaleBytesOfTheLostConnectionDoNotHoldTheLoginBack) {
  // Pushed before the drop, so these bytes belong to the old connection; if they were still
  // waiting on the new one, the login would not go out.
  p.socket.PushServerBytes(std::vector<std::uint8_t>(100, 0xEE));
  Drop();
  p.clock.Advance(3001);
  p.socket.FinishConnect(platform::ConnectResult::Connected);
  Tick(4);
  EXPECT_EQ(SentFrames().size(), 1u);
}

TEST_F(LoggedIn, AConnectionAlreadyBackMakesNoAttempt) {
  Drop();
  // The hall connects again within the first countdown, before the 3001 ms are over, so the window
  // goes without an attempt having been counted.
  HallConnect(c);
  p.socket.FinishConnect(platform::ConnectResult::Connected);
  p.clock.Advance(3001);
  EXPECT_FALSE(ReconnectLoaded());
  EXPECT_EQ(c.data.reconnectTries, 0);
}

TEST_F(LoggedIn, GivesUpAfterThe301stAttempt) {
  c.data.proxyType = 3;  // every attempt connects nowhere
  Drop();
  // Attempt n falls at 1 + n * 3000 ms, so 903001 ms brings exactly the 301st. It still shows no
  // message; the next firing, 3000 ms later, gives up, restores the hall and ends the process.
  p.clock.Advance(1 + 301 * 3000);
  EXPECT_EQ(c.data.reconnectTries, 301);
  EXPECT_THAT(p.messageBox.shown, IsEmpty());
  EXPECT_THROW(p.clock.Advance(3000), ProcessEnded);
  EXPECT_THAT(p.messageBox.shown,
              ElementsAre(FakeMessageBox::Shown{platform::kProgramTitle,
                                                QStringLiteral("重连失败，请检查您的网络！")}));
  EXPECT_THAT(p.hallLink.Sent(kHallTitle),
              ElementsAre(platform::WindowMessage{0x112, platform::kScRestore, 0}));
}

// A refused attempt, or one the server never answers, shows no notice: the next attempt follows.
TEST_F(LoggedIn, AFailedAttemptIsFollowedByTheNext) {
  Drop();
  p.clock.Advance(3001);
  p.socket.FinishConnect(platform::ConnectResult::Refused);
  EXPECT_THAT(Sysmsg(0), ElementsAre(kReconnecting));
  p.clock.Advance(3000);
  EXPECT_EQ(c.data.reconnectTries, 2);
  EXPECT_TRUE(p.socket.ConnectPending());

  p.clock.Advance(kConnectWaitMs);  // the attempt timer outruns the bound of a connect
  EXPECT_THAT(Sysmsg(0), ElementsAre(kReconnecting));
  // Each whole interval within the wait adds one try, and integer division drops the rest: a wait
  // of 7000 ms, say, would add 2.
  EXPECT_EQ(c.data.reconnectTries, 2 + static_cast<int>(kConnectWaitMs / 3000));
}

// A lookup slower than the attempts' interval: each attempt that finds it still under way lets it go
// on and counts. Its answer connects, which leads to the login, or to the exchange with the proxy,
// once; a lookup that outlasts the connect wait makes way for a fresh one at the next attempt.
TEST_F(LoggedIn, AnAttemptLetsTheLookupOfTheAttemptBeforeGoOn) {
  struct Case {
    const char* name;
    int proxyType;
    FakeSocket::Target target;
    std::vector<std::uint8_t> firstBytes;  // what the connection carries first
  };
  // Through the proxy the connect goes to the proxy's own address, and the greeting of its
  // exchange comes first on the wire; the login has to wait for that exchange.
  const Case kCases[] = {
      {"direct", kProxyDirect, {"10.0.0.7", 8000}, BytesOf(ExpectedLogin(28, kToken, kSessionNumber))},
      {"through the proxy", kProxySocks5, {"proxy.test", 1080}, connection_test::kGreeting},
  };
  for (const Case& k : kCases) {
    for (const bool answered : {true, false}) {
      SCOPED_TRACE(std::string(k.name) + (answered ? ", answered" : ", never answered"));
      // Two routes, each answered and never answered, make four runs. Each needs its own scene, as
      // tries, timers and socket counts would otherwise carry over.
      LoggedInScene t;
      t.c.data.proxyType = k.proxyType;
      t.c.data.proxyHost = "proxy.test";
      t.c.data.proxyPort = 1080;
      t.Drop();
      // Held before the first attempt is due, so that its lookup stays open until the test answers
      // it.
      t.p.socket.HoldLookups();
      const auto connects = t.p.socket.Connects().size();
      t.p.clock.Advance(3001);
      ASSERT_EQ(t.p.socket.State(), platform::kSocketResolvingHost);
      EXPECT_EQ(t.p.socket.Connects().back(), k.target);
      // Taken after the first attempt has started its lookup, so an equal count later proves that
      // the following attempts did not close the socket under it.
      const int closes = t.p.socket.CloseCalls();

      t.p.clock.Advance(2 * 3000);
      EXPECT_EQ(t.c.data.reconnectTries, 3);
      EXPECT_EQ(t.p.socket.Connects().size(), connects + 1) << "one lookup, still under way";
      EXPECT_EQ(t.p.socket.CloseCalls(), closes);
      EXPECT_THAT(t.Sysmsg(0), ElementsAre(kReconnecting));
      if (!answered) {
        // These are attempts 4 and 5. Both count as tries, yet only one connect is added, because
        // a new lookup starts only once the old one has been given up.
        t.p.clock.Advance(2 * 3000);  // past the connect wait, which gives the lookup up
        EXPECT_EQ(t.c.data.reconnectTries, 5);
        EXPECT_EQ(t.p.socket.Connects().size(), connects + 2);
        EXPECT_EQ(t.p.socket.State(), platform::kSocketResolvingHost);
        EXPECT_THAT(t.Sysmsg(0), ElementsAre(kReconnecting)) << "no notice inside the flow";
        continue;
      }
      // The name has to be resolved before the connect can finish, so these two calls keep this
      // order.
      t.p.socket.AnswerLookup();
      t.p.socket.FinishConnect(platform::ConnectResult::Connected);
      t.Tick(8);
      EXPECT_EQ(t.p.socket.TakeSent(), k.firstBytes);
      EXPECT_EQ(t.p.socket.Connects().size(), connects + 1);
    }
  }
}

TEST_F(LoggedIn, ALeaveEndsTheReconnectFlow) {
  Drop();
  app::ResetSeatsAndLeave(c);
  const auto connectsBefore = p.socket.Connects().size();
  p.clock.Advance(3000);
  EXPECT_FALSE(ReconnectLoaded());
  EXPECT_EQ(p.socket.Connects().size(), connectsBefore);
}

TEST_F(LoggedIn, ALoginTheHallAsksForAfterwardsIsAFreshOne) {
  Drop();
  p.clock.Advance(3001);
  p.socket.FinishConnect(platform::ConnectResult::Connected);
  Tick(4);
  p.clock.Advance(3000);
  // The window has to be gone first, which shows that the reconnect is complete and that the login
  // below belongs to no running flow.
  ASSERT_FALSE(ReconnectLoaded());
  SentFrames();

  HallConnect(c);
  p.socket.FinishConnect(platform::ConnectResult::Connected);
  Tick(4);
  // The hall's login is built anew as command 18 with session number 0; nothing of the command 28
  // frame or its number may remain.
  EXPECT_THAT(SentFrames(), ElementsAre(ExpectedLogin(18, kToken, 0)));
}

TEST_F(LoggedIn, TheHallsConnectionDuringAReconnectEndsItAndLogsInWith18) {
  Drop();
  p.clock.Advance(3001);  // the first attempt made the LoginFrame a command 28
  ASSERT_TRUE(ReconnectLoaded());
  SentFrames();

  HallConnect(c);
  // HallConnect itself unloads the window, before the new connection is even finished.
  EXPECT_FALSE(ReconnectLoaded());
  p.socket.FinishConnect(platform::ConnectResult::Connected);
  Tick(4);
  EXPECT_THAT(SentFrames(), ElementsAre(ExpectedLogin(18, kToken, 0)));
  const auto connects = p.socket.Connects().size();
  // Two whole intervals, so a timer left running would have fired by now.
  p.clock.Advance(6000);
  EXPECT_EQ(p.socket.Connects().size(), connects) << "no attempt of the ended flow follows";
}

TEST_F(LoggedIn, ReconnectWindowButtonsAttemptAtOnceOrGiveUp) {
  Drop();
  const auto connects = p.socket.Connects().size();
  // The button does not wait for the countdown, but its attempt counts as a try like the timed
  // ones.
  app::frmReconnect::pbReconnect_Click(c);
  EXPECT_EQ(p.socket.Connects().size(), connects + 1);
  EXPECT_EQ(c.data.reconnectTries, 1);

  // Giving up stops the timer, minimizes the table window and brings the hall back, without ending
  // the process.
  app::frmReconnect::pbCancel_Click(c);
  EXPECT_FALSE(ReconnectLoaded());
  EXPECT_EQ(c.mainForm().WindowState.value(), forms::WindowState::Minimized);
  EXPECT_THAT(p.hallLink.Sent(kHallTitle),
              ElementsAre(platform::WindowMessage{0x112, platform::kScRestore, 0}));
  p.clock.Advance(6000);
  EXPECT_EQ(p.socket.Connects().size(), connects + 1);
}

TEST_F(LoggedIn, AcceptedReconnectAnswerTellsThePlugInAndLeavesTheRestAlone) {
  auto plugin = std::make_unique<MockPropsPlugin>();
  // The expectation has to be set before the move, since the client owns the plug-in afterwards
  // and the local pointer is empty.
  EXPECT_CALL(*plugin, rec_state(props::PluginReport::Reconnect, true, ::testing::Eq(std::nullopt)));
  c.setPropsPlugin(std::move(plugin));
  c.props().state.Prop_State = 1;
  // The values are chosen so that a change would show: loggedIn has to turn true, while
  // holdNextFrameA and the stopped keep-alive timer have to stay as they are.
  c.data.loggedIn = false;
  c.data.holdNextFrameA = true;
  c.mainForm().TimerKeepAlive.Enabled = false;
  HandleReconnectAnswer(c.session, ServerFrame(29, 1));
  EXPECT_TRUE(c.data.loggedIn);
  EXPECT_TRUE(c.data.holdNextFrameA);
  EXPECT_FALSE(c.mainForm().TimerKeepAlive.Enabled);
  EXPECT_TRUE(c.data.reconnectAllowed);
}

TEST_F(LoggedIn, RefusedReconnectShutsThePlugInAndEnds) {
  auto plugin = std::make_unique<MockPropsPlugin>();
  EXPECT_CALL(*plugin, InitExit(0));
  c.setPropsPlugin(std::move(plugin));
  c.props().state.Prop_State = 1;
  // The handler ends the process only after its other work, so the plug-in's state, the message
  // and the restored hall can be checked once the exception is caught.
  EXPECT_THROW(HandleReconnectAnswer(c.session, ServerFrame(29, 2)), ProcessEnded);
  EXPECT_EQ(c.props().state.Prop_State, 0);
  EXPECT_THAT(p.messageBox.shown,
              ElementsAre(FakeMessageBox::Shown{platform::kProgramTitle,
                                                QStringLiteral("重连服务器失败，退出后请重新入座！")}));
  EXPECT_THAT(p.hallLink.Sent(kHallTitle),
              ElementsAre(platform::WindowMessage{0x112, platform::kScRestore, 0}));
}

}  // namespace
}  // namespace session
