/*
 * Feeds hand-built answers of command 18 to HandleLoginAnswer and checks the client state, the
 * message lists and what the hall is sent. The LoginAnswer tests call the handler directly,
 * without a loop tick. KeepAlive logs in through the main loop instead and then moves the fake
 * clock to watch the timer that the answer starts. A refusal ends the process, which shows up here
 * as a thrown ProcessEnded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "support/login_fixture.h"
#include "platform/hall/hall_messages.h"
#include "support/fake_process_end.h"
#include "table/table.h"

namespace session {
namespace {

using connection_test::HallConnect;
using connection_test::kOwnSeatBit;
using connection_test::kToken;
using connection_test::ServerFrame;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LoginAnswer : public ConnectionTest {
 protected:
  // Leftovers of an earlier hand that every answer clears.
  void DirtyTheTable() {
    c.data.holdNextFrameA = c.data.holdNextFrameB = true;
    // Setting byte 3 is enough to make both held frames differ from the default CommandFrame that
    // ExpectCleared compares with.
    c.data.HeldFrameA.setU8(3, 45);
    c.data.HeldFrameB.setU8(3, 45);
    c.data.deferLeave = true;
    c.data.loginSent = true;
    c.table().state.handDealt = true;
    // This flag runs the other way round: false is the leftover, true the state after an answer.
    c.table().state.handStartReceived = false;
    c.window.bossKeyActive = true;
  }
  // Also used after a refusal, so it holds only what both outcomes share, the running keep-alive
  // timer included.
  void ExpectCleared() {
    EXPECT_FALSE(c.data.holdNextFrameA || c.data.holdNextFrameB);
    EXPECT_EQ(c.data.HeldFrameA, protocol::CommandFrame());
    EXPECT_EQ(c.data.HeldFrameB, protocol::CommandFrame());
    EXPECT_FALSE(c.data.deferLeave);
    EXPECT_FALSE(c.data.loginSent);
    EXPECT_FALSE(c.table().state.handDealt);
    EXPECT_TRUE(c.table().state.handStartReceived);
    EXPECT_FALSE(c.window.bossKeyActive);
    EXPECT_TRUE(c.mainForm().TimerKeepAlive.Enabled);
    EXPECT_EQ(c.mainForm().TimerKeepAlive.Interval, 5000);
  }
};

TEST_F(LoginAnswer, AcceptedLogsInAndAllowsReconnecting) {
  DirtyTheTable();
  protocol::CommandFrame answer = ServerFrame(18, 1);
  answer.setU8(9, 3);
  answer.setU8(11, 10);
  answer.setGbkText(16, 100, "http://welcome.example/");
  HandleLoginAnswer(c.session, answer);
  ExpectCleared();
  EXPECT_TRUE(c.data.loggedIn);
  EXPECT_TRUE(c.data.reconnectAllowed);
  EXPECT_EQ(c.table().state.timeoutLimit, 3);
  EXPECT_EQ(c.window.defaultCountdown, 15);
  EXPECT_EQ(c.data.welcomeText, "http://welcome.example/");
  EXPECT_THAT(PostedToHall(), ElementsAre(platform::kHallQueryLeave));
  EXPECT_THAT(Sysmsg(0), ElementsAre(QStringLiteral("连接服务器成功！")));
  EXPECT_THAT(Sysmsg(1), ElementsAre(QStringLiteral("欢迎进入www.tolvek.example")));
}

TEST_F(LoginAnswer, TakesTheTurnSecondsAndTheWelcomeAddressFromTheFrame) {
  struct Case {
    const char* name;
    std::uint8_t byte11;
    bool bossKeyShown;
    int wantCountdown;
  };
  const Case kCases[] = {
      {"one and a half times byte 11", 10, false, 15},
      {"zero stays zero", 0, false, 0},
      {"whole part of 382.5", 255, false, 382},
      {"odd byte rounds down", 7, false, 10},
      {"boss key shown", 10, true, 2},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    // The cases share one client, so the flag is set each time; with it, byte 11 = 10 gives 2
    // instead of 15.
    c.window.bossKeyShown = k.bossKeyShown;
    protocol::CommandFrame answer = ServerFrame(18, 1);
    answer.setU8(11, k.byte11);
    HandleLoginAnswer(c.session, answer);
    EXPECT_EQ(c.window.defaultCountdown, k.wantCountdown);
    EXPECT_TRUE(c.data.welcomeText.isEmpty()) << "byte 16 is zero";
  }
  protocol::CommandFrame answer = ServerFrame(18, 1);
  // The fill runs past the 100-byte field at 16, so a read that waited for a zero would return
  // more than 100 characters.
  for (std::size_t i = 16; i <= 130; ++i) answer.setU8(i, 'w');
  HandleLoginAnswer(c.session, answer);
  EXPECT_EQ(c.data.welcomeText, QString(100, u'w')) << "bytes 16..115 without a zero";
}

TEST_F(LoginAnswer, RefusedGoesBackToTheHallAndEnds) {
  struct Case {
    std::uint8_t byte15;
    QString line;
  };
  const Case kCases[] = {{0, QStringLiteral("验证错误，请重新在大厅就座后进入游戏！")},
                         {2, QStringLiteral("启动游戏失败，请重新在大厅就座后进入游戏！")},
                         {3, QStringLiteral("验证错误，请重新在大厅就座后进入游戏！")}};
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.byte15);
    // A refusal ends in an exception, so each case gets its own scene, free of the last one's
    // messages.
    ConnectionScene s;
    // This earlier line proves that the refusal text replaces the list's content rather than
    // joining it.
    s.c.chat().controls().Sysmsg[0].AddItem("正在连接服务器...");
    EXPECT_THROW(HandleLoginAnswer(s.c.session, ServerFrame(18, k.byte15)), ProcessEnded);
    EXPECT_THAT(s.PostedToHall(), ElementsAre(platform::kHallConnect));
    EXPECT_THAT(s.Sysmsg(0), ElementsAre(k.line));
    ASSERT_EQ(s.p.hallLink.Sent(connection_test::kHallTitle).size(), 1u);
    EXPECT_EQ(s.p.hallLink.Sent(connection_test::kHallTitle)[0].wParam, platform::kScRestore);
    EXPECT_FALSE(s.c.data.loggedIn);
    EXPECT_FALSE(s.c.data.reconnectAllowed);
  }
}

TEST_F(LoginAnswer, ClearsTheLeftoversWhatEverItSays) {
  DirtyTheTable();
  // The refusal throws, so the clearing has to happen before the process ends.
  EXPECT_THROW(HandleLoginAnswer(c.session, ServerFrame(18, 0)), ProcessEnded);
  ExpectCleared();
}

// Logged in through the main loop, with the answer dispatched at the current time.
class KeepAlive : public ConnectionTest {
 protected:
  // Four ticks send the login frame, and SentFrames takes it out of later counts. The answer goes
  // out to its handler on the second tick after arrival, so the 5000 ms start where the
  // constructor ends.
  KeepAlive() {
    c.data.SessionToken = kToken;
    HallConnect(c);
    p.socket.FinishConnect(platform::ConnectResult::Connected);
    Tick(4);
    SentFrames();
    Push(ServerFrame(18, 1));
    Tick(2);
  }

  // Returns byte 6 of each frame sent since the last call, so an empty list means nothing went out
  // at all.
  std::vector<std::uint8_t> KeepAliveSeats() {
    std::vector<std::uint8_t> seats;
    for (const protocol::CommandFrame& f : SentFrames()) {
      EXPECT_EQ(f.u8(3), 24);
      EXPECT_EQ(f.token(), kToken);
      seats.push_back(f.u8(6));
    }
    return seats;
  }
};

TEST_F(KeepAlive, SendsCommand24Every5000Ms) {
  ASSERT_TRUE(c.data.loggedIn);
  p.clock.Advance(4999);
  EXPECT_THAT(KeepAliveSeats(), IsEmpty());
  p.clock.Advance(1);
  EXPECT_THAT(KeepAliveSeats(), ElementsAre(kOwnSeatBit));
  p.clock.Advance(4999);
  EXPECT_THAT(KeepAliveSeats(), IsEmpty());
  p.clock.Advance(1);
  EXPECT_THAT(KeepAliveSeats(), ElementsAre(kOwnSeatBit));
}

TEST_F(KeepAlive, CarriesTheSeatBitOfTheMomentItFires) {
  // Changed after the timer started, so a 16 in the frame shows it is built on firing, not at
  // login.
  c.table().state.Seats[0].SeatBit = 16;
  p.clock.Advance(5000);
  EXPECT_THAT(KeepAliveSeats(), ElementsAre(16));
}

}  // namespace
}  // namespace session
