#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "app/senders.h"
#include "login_network.h"
#include "protocol/session_messages.h"
#include "support/fake_process_end.h"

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
  EXPECT_EQ(keepAlive.token(), kToken);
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

// A hand start that marks itself by its SessionNumber.
std::vector<std::uint8_t> HandStartBytes(std::uint32_t number) {
  protocol::CommandFrame frame = ServerFrame(1);
  frame.setResumeNumber(number);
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
  server.Send({first.begin(), first.begin() + 100});
  ASSERT_TRUE(RunEventsUntil([&] { return c.data.RecvRing.Size() == 100; }));
  p.clock.Advance(200);
  EXPECT_EQ(c.data.SessionNumber, 0u) << "nothing goes before the last byte of the frame";

  server.Send(Joined({{first.begin() + 100, first.end()}, HandStartBytes(2), HandStartBytes(3)}));
  ASSERT_TRUE(RunEventsUntil([&] { return c.data.RecvRing.Size() == 3 * protocol::kFrameSize; }));
  std::vector<std::uint32_t> numbers;
  for (std::uint32_t ms : {100, 50, 50}) {  // the first after two ticks, then one a tick
    p.clock.Advance(ms);
    numbers.push_back(c.data.SessionNumber);
  }
  EXPECT_EQ(numbers, (std::vector<std::uint32_t>{1, 2, 3}));
}

TEST_F(LoginServer, ADropInTheMiddleOfAFrameLeavesNothingBehindForTheReconnect) {
  LogIn();
  const std::vector<std::uint8_t> cut = HandStartBytes(1);
  server.Send({cut.begin(), cut.begin() + 100});
  ASSERT_TRUE(RunEventsUntil([&] { return c.data.RecvRing.Size() == 100; }));
  server.Drop();
  ASSERT_TRUE(RunEventsUntil([&] { return p.socket.State() != platform::kSocketConnected; }));
  p.clock.Advance(50);
  ASSERT_TRUE(c.frmReconnect().Loaded());

  p.clock.Advance(3001 + 200);
  EXPECT_EQ(NextFrameAtServer().commandCode(), protocol::CommandCode::ReconnectLogin);
  ServerSends(ServerFrame(29, 1));
  EXPECT_TRUE(c.data.loggedIn);
  server.Send(HandStartBytes(7));
  ASSERT_TRUE(RunEventsUntil([&] { return c.data.RecvRing.Size() == protocol::kFrameSize; }));
  p.clock.Advance(150);
  EXPECT_EQ(c.data.SessionNumber, 7u);
}

TEST_F(LoginServer, TheLeaveFrameReachesTheServerThoughTheProcessEndsRightAfterIt) {
  LogIn();
  p.hallLink.RemoveWindow(connection_test::kHallTitle);
  protocol::CommandFrame leave = protocol::MakeLeaveFrame(kOwnSeatBit, kToken);
  app::SendCommand(c, leave);
  EXPECT_THROW(p.clock.Advance(50), ProcessEnded);
  // No event loop runs after a process end: only what reached the kernel arrives.
  ASSERT_TRUE(server.WaitForReceivedWithoutEvents(protocol::kFrameSize, 2000));
  EXPECT_EQ(FramesIn(server.TakeReceived(protocol::kFrameSize)).at(0),
            protocol::MakeLeaveFrame(kOwnSeatBit, kToken));
}

}  // namespace
}  // namespace session
