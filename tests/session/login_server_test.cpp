/*
 * Drives login, keep-alive, reconnect and leave over a real socket against a scripted server. The
 * tests call the session's steps themselves: a step queues, sends or dispatches, and the event
 * loop has to run in between for bytes to move. Each test logs in first, and the recorded events
 * show what the session reported to the program.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "support/login_network.h"
#include "protocol/session_messages.h"
#include "session/keep_alive.h"
#include "session/login.h"
#include "session/reconnect.h"
#include "session/send_queue.h"
#include "session/watchdog.h"

namespace session {
namespace {

using connection_test::ExpectedLogin;
using connection_test::kSessionSeatBit;
using connection_test::kToken;
using connection_test::ServerFrame;
using ::testing::ElementsAre;

class LoginServer : public SessionNetworkTest {
 protected:
  bool SocketConnected() {
    return RunEventsUntil([&] { return p.socket.State() == platform::kSocketConnected; });
  }

  // The first login carries code 18 with a zero token and session number 0. A failed ASSERT here
  // leaves only this helper, so the calling test would still run on.
  void LogIn() {
    StartDirectConnect(s);
    ASSERT_TRUE(SocketConnected());
    LoginStep(s);
    EXPECT_EQ(NextFrameAtServer(), ExpectedLogin(18, {0, 0}, 0));
    EXPECT_EQ(events.logins, 1);
    ServerSends(ServerFrame(18, 1));
    ASSERT_TRUE(s.data.loggedIn);
    EXPECT_THAT(events.loginAnswers, ElementsAre(true));
  }

  // The keep-alive timer's frame, sent by the send step.
  void ExpectKeepAliveReachesTheServer() {
    SendKeepAlive(s.data, kSessionSeatBit);
    SendStep(s);
    const protocol::CommandFrame keepAlive = NextFrameAtServer();
    EXPECT_EQ(keepAlive.u8(3), 24);
    EXPECT_EQ(keepAlive.u8(6), kSessionSeatBit);
    EXPECT_EQ(keepAlive.token(), kToken);
  }

  // The server hangs up; the watchdog reports the loss and the first attempt logs in with 28.
  void DropAndReconnect() {
    server.Drop();
    // The socket learns of the hang-up only while events run, so the watchdog has nothing to
    // report before this wait.
    ASSERT_TRUE(RunEventsUntil([&] { return p.socket.State() != platform::kSocketConnected; }));
    WatchdogStep(s);
    EXPECT_EQ(events.drops, 1);
    ASSERT_EQ(NextReconnectAttempt(s), ReconnectTurn::Attempted);
    ASSERT_TRUE(SocketConnected());
    LoginStep(s);
  }
};

TEST_F(LoginServer, LogsInAndKeepsTheConnectionAlive) {
  LogIn();
  ExpectKeepAliveReachesTheServer();
  ExpectKeepAliveReachesTheServer();
}

TEST_F(LoginServer, ReconnectsWith28AfterTheServerDrops) {
  LogIn();
  // A number other than 0 shows that the reconnect login carries the current session's number,
  // where the first login sent 0.
  s.data.SessionNumber = 0x00010380;
  DropAndReconnect();
  EXPECT_EQ(NextFrameAtServer(), ExpectedLogin(28, kToken, 0x00010380));
  EXPECT_EQ(server.Connections(), 2);
  ServerSends(ServerFrame(29, 1));
  EXPECT_TRUE(s.data.loggedIn);
  EXPECT_TRUE(s.data.longLeaveWait);
  EXPECT_THAT(events.reconnectAnswers, ElementsAre(true));
  // Once the login is accepted again, a further turn must not start another attempt.
  EXPECT_EQ(NextReconnectAttempt(s), ReconnectTurn::Over);

  SCOPED_TRACE("the keep-alive runs on over the new connection");
  ExpectKeepAliveReachesTheServer();
}

// A hand start that marks itself by its token.
std::vector<std::uint8_t> HandStartBytes(std::uint8_t mark) {
  // The dispatcher stores the token of a hand start, so the first byte of SessionToken tells which
  // of these frames was dispatched last.
  protocol::CommandFrame frame = ServerFrame(1);
  frame.setToken({mark, 0});
  return BytesOf(frame);
}

std::vector<std::uint8_t> Joined(std::initializer_list<std::vector<std::uint8_t>> parts) {
  std::vector<std::uint8_t> bytes;
  for (const auto& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
  return bytes;
}

TEST_F(LoginServer, FramesCutAcrossReadsOrSharingOneAreDispatchedWholeAndInOrder) {
  LogIn();
  const std::vector<std::uint8_t> first = HandStartBytes(1);
  // Only 100 bytes go out, and the test calls the receive step itself to see that a partial frame
  // stays in the ring.
  server.Send({first.begin(), first.begin() + 100});
  ASSERT_TRUE(Received(100));
  ReceiveStep(s);
  EXPECT_THAT(events.frames, testing::IsEmpty()) << "nothing goes before the last byte of the frame";

  server.Send(Joined({{first.begin() + 100, first.end()}, HandStartBytes(2), HandStartBytes(3)}));
  // The count includes the 100 bytes still waiting: with the rest of the first frame and two more
  // they make exactly three frames.
  ASSERT_TRUE(Received(3 * protocol::kFrameSize));
  std::vector<std::uint8_t> marks;
  // One step dispatches one frame; reading the mark after each step proves both the count and the
  // order.
  for (int i = 0; i < 3; ++i) {
    ReceiveStep(s);
    marks.push_back(s.data.SessionToken[0]);
  }
  EXPECT_EQ(marks, (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_THAT(events.frames,
              ElementsAre(protocol::CommandCode{1}, protocol::CommandCode{1}, protocol::CommandCode{1}));
}

TEST_F(LoginServer, ADropInTheMiddleOfAFrameLeavesNothingBehindForTheReconnect) {
  LogIn();
  const std::vector<std::uint8_t> cut = HandStartBytes(1);
  server.Send({cut.begin(), cut.begin() + 100});
  ASSERT_TRUE(Received(100));
  // If the 100 old bytes stayed in the ring, every frame of the new connection would be read 100
  // bytes out of place.
  DropAndReconnect();
  EXPECT_EQ(NextFrameAtServer().commandCode(), protocol::CommandCode::ReconnectLogin);
  ServerSends(ServerFrame(29, 1));
  EXPECT_TRUE(s.data.loggedIn);
  // A second frame after the login answer checks that the frame borders still hold, and its mark 7
  // sets it apart from the cut frame's 1.
  server.Send(HandStartBytes(7));
  ASSERT_TRUE(Received(protocol::kFrameSize));
  ReceiveStep(s);
  EXPECT_EQ(s.data.SessionToken[0], 7);
  EXPECT_THAT(events.frames, ElementsAre(protocol::CommandCode{1}));
}

TEST_F(LoginServer, TheLeaveFrameReachesTheServerWithoutAnotherTurnOfTheEventLoop) {
  LogIn();
  protocol::CommandFrame leave = protocol::MakeLeaveFrame(kSessionSeatBit, kToken);
  QueueFrame(s.data, leave);
  // NextFrameAtServer would run the event loop and could push the bytes out by itself, so the test
  // waits without events after this step.
  SendStep(s);
  EXPECT_EQ(events.leaves, 1);
  // The program may end the process right after the leave: only what reached the kernel arrives.
  ASSERT_TRUE(server.WaitForReceivedWithoutEvents(protocol::kFrameSize, kLongWaitMs));
  EXPECT_EQ(FramesIn(server.TakeReceived(protocol::kFrameSize)).at(0),
            protocol::MakeLeaveFrame(kSessionSeatBit, kToken));
}

}  // namespace
}  // namespace session
