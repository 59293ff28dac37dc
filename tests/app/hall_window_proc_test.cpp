/*
 * Hands the window procedure the messages a hall sends and checks what follows at the table, on
 * the socket and at the hall. The procedure returns 0 in the cases here, so an answer shows only
 * as a message posted to the hall. Queries either keep the client seated or take it off the table,
 * and a later kHallConnect makes the client connect again with a clean table. RunningSession
 * supplies the seated client, and HallConnect one that has already left and has stale state
 * planted in it.
 */
#include "app/hall_window_proc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "app/reconnect_form.h"
#include "platform/hall/hall_messages.h"
#include "session/hall_link.h"
#include "support/hall_fixture.h"
#include "table/player/play_controls.h"
#include "table/table.h"

namespace session {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A seated client in a running session: connected, the loop on, the other seats holding cards.
class RunningSession : public HallScene {
 public:
  RunningSession() {
    Connect();
    StartLoop();
    c.data.sessionUp = true;
    // The name and the card count are markers: a leave clears the seats, so a surviving "other"
    // proves that none took place.
    c.table().state.Seats[1].name = "other";
    c.table().state.Seats[1].count = 31;
  }

  // Still at the table: connected, the loop running, nothing sent to the server.
  void ExpectStillSeated() {
    EXPECT_EQ(p.socket.State(), platform::kSocketConnected);
    EXPECT_TRUE(c.mainForm().TimerBong.Enabled);
    EXPECT_THAT(SentFrames(), IsEmpty());
    EXPECT_EQ(c.table().state.Seats[1].name, "other");
  }

  // Off the table: the socket closed, the loop off, the seats cleared, the window minimised.
  void ExpectLeft() {
    EXPECT_EQ(p.socket.State(), platform::kSocketClosed);
    EXPECT_FALSE(c.mainForm().TimerBong.Enabled);
    EXPECT_FALSE(c.data.sessionUp);
    EXPECT_EQ(c.table().state.Seats[1].name, "");
    EXPECT_EQ(c.mainForm().WindowState.value(), forms::WindowState::Minimized);
  }
};

// The gtest base is added only here, so that tests can also create a plain RunningSession as a
// local object, one for each case.
class HallWindowProcTest : public ::testing::Test, public RunningSession {};

// The hand query, and the leave query during a login or a hand, are answered and nothing else.
TEST_F(HallWindowProcTest, QueriesThatKeepTheClientSeatedAreOnlyAnswered) {
  struct Case {
    const char* name;
    std::uint32_t message;
    bool loginSent;
    bool inGame;
    bool hallThere;
    std::vector<std::uint32_t> posted;
  };
  // An awaited login is judged before a running hand: with both set, the leave query is answered
  // with kHallLoginBusy, not kHallQueryHand. The last case has neither, yet without a hall window
  // the client stays seated and sends nothing.
  const Case kCases[] = {
      {"hand query, hand running", platform::kHallQueryHand, false, true, true, {platform::kHallQueryHand}},
      {"hand query, no hand", platform::kHallQueryHand, false, false, true, {platform::kHallLeave}},
      {"hand query, hall gone", platform::kHallQueryHand, false, true, false, {}},
      {"leave query, login awaited",
       platform::kHallQueryLeave,
       true,
       false,
       true,
       {platform::kHallLoginBusy}},
      {"leave query, login awaited in a hand",
       platform::kHallQueryLeave,
       true,
       true,
       true,
       {platform::kHallLoginBusy}},
      {"leave query, hand running", platform::kHallQueryLeave, false, true, true, {platform::kHallQueryHand}},
      {"leave query, hall gone", platform::kHallQueryLeave, false, false, false, {}}};
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    RunningSession t;
    t.c.data.loginSent = k.loginSent;
    t.c.table().state.inGame = k.inGame;
    // No window carries this title, so the hall cannot be found.
    if (!k.hallThere) t.c.data.hallTitle = "gone";
    EXPECT_EQ(t.Deliver(k.message), 0);
    EXPECT_THAT(t.PostedToHall(), ElementsAreArray(k.posted));
    t.ExpectStillSeated();
  }
}

TEST_F(HallWindowProcTest, ALeaveQueryOtherwiseLeavesTellingTheServerFirst) {
  EXPECT_EQ(Deliver(platform::kHallQueryLeave), 0);
  // The frame can only go out while the socket is open, so it has to be sent before the close that
  // ExpectLeft checks.
  EXPECT_THAT(SentFrames(), ElementsAre(LeaveFrame()));
  ExpectLeft();
  EXPECT_THAT(PostedToHall(), ElementsAre(platform::kHallLeave));
  EXPECT_THAT(CommandsToHall(), IsEmpty());  // the hall is not restored from here
}

TEST_F(HallWindowProcTest, ALeaveQueryWithTheSocketClosedSendsNoLeaveFrame) {
  // With no connection there is nobody to tell, but the rest of the leave and the answer to the
  // hall must still happen.
  p.socket.Close();
  Deliver(platform::kHallQueryLeave);
  EXPECT_THAT(SentFrames(), IsEmpty());
  ExpectLeft();
  EXPECT_THAT(PostedToHall(), ElementsAre(platform::kHallLeave));
}

TEST_F(HallWindowProcTest, TheHallsLeaveTellsTheServerWhileConnectedAndAnswersNothing) {
  EXPECT_EQ(Deliver(platform::kHallLeave), 0);
  EXPECT_THAT(SentFrames(), ElementsAre(LeaveFrame()));
  ExpectLeft();
  // This message is the hall's order and not a query, so unlike kHallQueryLeave it gets no message
  // back.
  EXPECT_THAT(PostedToHall(), IsEmpty());

  // A second session is used because the first has already left and its sent frame would still be
  // in the list.
  RunningSession closed;
  closed.p.socket.Close();
  closed.Deliver(platform::kHallLeave);
  EXPECT_THAT(closed.SentFrames(), IsEmpty());
  closed.ExpectLeft();
}

// After a leave the client waits for the hall's 0x16.
class HallConnect : public HallTest {
 protected:
  HallConnect() {
    c.data.serverHost = "10.0.0.7";
    c.data.serverPort = 8000;
    c.data.proxyHost = "10.0.0.1";
    c.data.proxyPort = 1080;
    // Connecting and then leaving brings the client to the state in which the hall's connect finds
    // it, with the start button locked.
    Connect();
    ResetAfterLeave();
  }

  void ResetAfterLeave() {
    // The leave must come first, since it clears the seats and would wipe the markers planted
    // below. Each marker shows later whether the connect cleaned that part up.
    Deliver(platform::kHallLeave);
    c.data.RecvRing.Append(std::vector<std::uint8_t>(100, 7));  // bytes of the old session
    c.table().state.Seats[1].count = 31;
    c.table().play().Time_Img.Visible = true;
    c.table().play().Number.Visible = true;
  }

  // The start button unlocked with its normal picture, and no clock showing.
  void ExpectStartButtonBack() {
    // State 0 is the unlocked button; the leave sets it to -1.
    EXPECT_EQ(c.table().play().AnNiuState[2], 0);
    EXPECT_TRUE(ShowsPicture(c.table().play().AnNiu[2], TablePicture(4)));
    EXPECT_FALSE(c.table().play().Time_Img.Visible);
    EXPECT_FALSE(c.table().play().Number.Visible);
  }
};

TEST_F(HallConnect, ADirectConnectionStartsFromFreshRingsAndResetsTheTableOnce) {
  ASSERT_EQ(c.table().play().AnNiuState[2], -1);  // locked by the leave
  // While this is false the next direct connect resets the table and sets it to true. The second
  // connect below finds it true and leaves the new count of 31 alone.
  c.table().state.tableResetDone = false;

  EXPECT_EQ(Deliver(platform::kHallConnect), 0);
  EXPECT_TRUE(c.data.RecvRing.Empty());
  // Only the latest target matters, as the fixture has connected once before.
  EXPECT_THAT(p.socket.Connects().back(), (FakeSocket::Target{"10.0.0.7", 8000}));
  EXPECT_TRUE(p.socket.ConnectPending());
  EXPECT_EQ(c.table().state.Seats[1].count, 0);
  EXPECT_TRUE(c.table().state.tableResetDone);
  EXPECT_TRUE(c.mainForm().TimerBong.Enabled);
  EXPECT_TRUE(c.data.loginPending);
  EXPECT_EQ(c.data.loginTicks, 0);
  EXPECT_TRUE(c.data.proxyStageDone);
  ExpectStartButtonBack();

  // Asked again: the table stays as it is, an open connection is closed before the new one.
  p.socket.FinishConnect(platform::ConnectResult::Connected);
  // The seat is filled again and the connection completed first, so the second request meets a
  // table it could reset and an open socket it has to close, exactly once.
  c.table().state.Seats[1].count = 31;
  const int closes = p.socket.CloseCalls();
  Deliver(platform::kHallConnect);
  EXPECT_EQ(c.table().state.Seats[1].count, 31);
  EXPECT_EQ(p.socket.CloseCalls(), closes + 1);
  EXPECT_TRUE(p.socket.ConnectPending());
}

TEST_F(HallConnect, TheHallsConnectionReplacingALiveSessionIsNoDrop) {
  for (int proxyType : {0, 5}) {
    SCOPED_TRACE(proxyType);
    RunningSession s;
    s.c.data.proxyType = proxyType;
    // Reconnecting is allowed, so only the cleared sessionUp keeps the ticks from taking the
    // unfinished connection for a lost one and loading the reconnect form.
    s.c.data.reconnectAllowed = true;
    s.Deliver(platform::kHallConnect);
    EXPECT_FALSE(s.c.data.sessionUp);
    // A proxied connect leaves the loop off, so it is started by hand to make both proxy types
    // tick.
    s.StartLoop();
    s.p.clock.Advance(150);  // ticks while the new connection is pending
    EXPECT_FALSE(s.c.frmReconnect().Loaded());
  }
}

// The fixture's leave has closed the socket already, so the close count must not move.
TEST_F(HallConnect, AClosedSocketIsNotClosedAgainBeforeItConnects) {
  const int closes = p.socket.CloseCalls();
  Deliver(platform::kHallConnect);
  EXPECT_EQ(p.socket.CloseCalls(), closes);
}

TEST_F(HallConnect, AProxyConnectionLeavesTheTableAndTheLoopToTheTunnel) {
  c.data.proxyType = 5;
  c.table().state.tableResetDone = false;
  const int closes = p.socket.CloseCalls();
  Deliver(platform::kHallConnect);
  EXPECT_EQ(p.socket.CloseCalls(), closes);
  // The count of 31 survives although tableResetDone is false: with a proxy the reset, the loop
  // and the login wait are not begun by this message. Only the start button and the clock are put
  // right at once.
  EXPECT_EQ(c.table().state.Seats[1].count, 31);
  EXPECT_FALSE(c.table().state.tableResetDone);
  EXPECT_FALSE(c.mainForm().TimerBong.Enabled);
  EXPECT_FALSE(c.data.loginPending);
  ExpectStartButtonBack();
}

TEST_F(HallConnect, AnUnknownProxyTypeConnectsNothing) {
  // Type 3 is neither the direct 0 nor the proxied 5. The stage flag still ends up true and the
  // button comes back, but no connect is made and no login is awaited.
  c.data.proxyType = 3;
  const std::size_t connects = p.socket.Connects().size();
  Deliver(platform::kHallConnect);
  EXPECT_EQ(p.socket.Connects().size(), connects);
  EXPECT_FALSE(c.mainForm().TimerBong.Enabled);
  EXPECT_FALSE(c.data.loginPending);
  EXPECT_TRUE(c.data.proxyStageDone);
  ExpectStartButtonBack();
}

TEST_F(HallWindowProcTest, TheHallRestoresAndMinimisesTheTableWindowBeforeTheAnswer) {
  // The command is carried in the message's second field, so the procedure is called directly with
  // the whole message. Minimising comes first, so that the restore has a change to show.
  EXPECT_EQ(app::HallWindowProc(c, {platform::kWmSysCommand, platform::kScMinimize, 0}), 0);
  EXPECT_EQ(c.mainForm().WindowState.value(), forms::WindowState::Minimized);
  EXPECT_EQ(app::HallWindowProc(c, {platform::kWmSysCommand, platform::kScRestore, 0}), 0);
  EXPECT_EQ(c.mainForm().WindowState.value(), forms::WindowState::Normal);
  EXPECT_THAT(PostedToHall(), IsEmpty());
  ExpectStillSeated();
}

TEST_F(HallWindowProcTest, OtherMessagesAreNotTheHalls) {
  for (std::uint32_t message : {0x10u, 0x112u, 0x401u, 0x467u}) {
    // Unknown messages return 0 as well, so the return value cannot tell them apart; the empty
    // post list and the untouched session do.
    EXPECT_EQ(Deliver(message), 0);
  }
  EXPECT_THAT(PostedToHall(), IsEmpty());
  ExpectStillSeated();
}

}  // namespace
}  // namespace session
