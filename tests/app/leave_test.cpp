/*
 * Covers the two halves of leaving a table and then the whole way out. ResetSeatsAndLeave stops
 * the timers and flags, sends the leave message and waits while events go on; ResetTableOnLeave
 * closes the socket, clears the records and shuts the plug-in down. The later tests leave through
 * the hall's command or the exit dialog and then sit down at a second table, to show that neither
 * a player nor an open question comes along. Time is the test clock, so waits are checked to the
 * millisecond.
 */
#include "app/leave.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "app/exit_form.h"
#include "app/other_exit_form.h"
#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "chat/talk_window.h"
#include "match/match.h"
#include "match/match_controls.h"
#include "platform/hall/hall_messages.h"
#include "props/props.h"
#include "protocol/hand_messages.h"
#include "protocol/seat_messages.h"
#include "rewards/rewards.h"
#include "session/hall_link.h"
#include "support/hall_fixture.h"
#include "support/mock_props_plugin.h"
#include "table/animation_controls.h"
#include "table/handlers/call_card.h"
#include "table/handlers/player_arrival.h"
#include "table/handlers/show_hand.h"
#include "table/player/play_controls.h"
#include "table/seat_controls.h"
#include "table/table.h"
#include "table/display/table_animations.h"

namespace session {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Leave : public HallTest {
 protected:
  // Fires every 100 ms of the clock and notes when, as any event would during a wait.
  void WatchEvents() {
    // Started by the tests that want to see whether the wait lets timers run; a wait that blocked
    // would leave the list empty.
    p.clock.StartTimer(100, [this] { eventTimes.push_back(p.clock.Ticks()); });
  }
  std::vector<std::uint32_t> eventTimes;
};

TEST_F(Leave, TellsTheServerDirectlyAndWaitsWithEventsFlowing) {
  Connect();
  StartLoop();
  // The timers and flags are switched on first, so that finding them off afterwards means that the
  // leave did it.
  c.mainForm().TimerKeepAlive.Enabled = true;
  c.data.sessionUp = true;
  c.data.loginPending = true;
  c.data.reconnectAllowed = true;
  c.table().state.playCountdownOn = true;
  // Puts the seat-change notice on the screen and starts its timer, which the last checks expect
  // to be gone.
  table::StartSeatChangeAnimation(c.table().animations(), c.table().state);
  WatchEvents();

  app::ResetSeatsAndLeave(c);
  EXPECT_THAT(SentFrames(), ElementsAre(LeaveFrame()));
  EXPECT_TRUE(c.data.SendRing.Empty());  // not through the ring
  EXPECT_EQ(p.clock.Ticks(), 401u);      // 0.4 s, measured to the next whole millisecond
  EXPECT_THAT(eventTimes, ElementsAre(100, 200, 300, 400));
  EXPECT_FALSE(c.mainForm().TimerBong.Enabled);
  EXPECT_FALSE(c.mainForm().TimerKeepAlive.Enabled);
  EXPECT_FALSE(c.data.sessionUp);
  EXPECT_FALSE(c.data.loginPending);
  EXPECT_FALSE(c.data.reconnectAllowed);
  EXPECT_FALSE(c.table().state.playCountdownOn);
  EXPECT_FALSE(c.table().state.shuffleShown);
  // The seat-change notice does not run on in the hall.
  const table::AnimationControls& animations = c.table().animations();
  EXPECT_FALSE(animations.LblShuffle.Visible || animations.ImgShuffle.Visible);
  EXPECT_FALSE(animations.TimerShuffle.Enabled);
  EXPECT_EQ(p.socket.State(), platform::kSocketConnected);  // closing is app::ResetTableOnLeave's
}

TEST_F(Leave, WaitsAlsoWithoutAConnectionAndLongerAfterAnAcceptedReconnect) {
  struct Case {
    const char* name;
    bool longLeaveWait;
    std::uint32_t waited;
  };
  // Neither row connects, so no frame is sent, and yet the wait takes place. With longLeaveWait it
  // is 801 ticks in place of 401.
  const Case kCases[] = {{"usual", false, 401}, {"after a reconnect", true, 801}};
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    // A new scene starts its clock at 0, so the tick count read below is the wait itself.
    HallScene s;
    s.c.data.longLeaveWait = k.longLeaveWait;
    app::ResetSeatsAndLeave(s.c);
    EXPECT_EQ(s.p.clock.Ticks(), k.waited);
    EXPECT_THAT(s.SentFrames(), IsEmpty());
  }
}

TEST_F(Leave, TheWaitEndsOnTimeAcrossTheTickWrapAndMidnight) {
  // The counter stands 256 ticks before its wrap, so a wait of 401 ends at 145. A plain comparison
  // of the two would go wrong; the unsigned difference is still 401.
  p.clock.SetTicks(0xFFFFFF00u);
  // A tenth of a second before midnight, so the seconds of the day fall back to 0 in the middle of
  // the wait.
  p.clock.SetSecondsSinceMidnight(86399.9);
  app::ResetSeatsAndLeave(c);
  EXPECT_EQ(platform::ElapsedMs(0xFFFFFF00u, p.clock.Ticks()), 401u);
}

TEST_F(Leave, TheLeaveFrameCarriesTheSeatBitAndTokenOfTheMoment) {
  // Changed just before the frame is built, which shows that the values are read from the current
  // state and not kept from login.
  c.table().state.Seats[0].SeatBit = 16;
  c.data.SessionToken = {1, 2};
  const protocol::CommandFrame frame = app::BuildLeaveFrame(c);
  // The seat bit appears twice in the frame: as a big-endian word at byte 2, so that 16 is stored
  // as 0 and 16, and as a single byte at 6.
  EXPECT_EQ(frame.u16be(2), 16);
  EXPECT_EQ(frame.u8(6), 16);
  EXPECT_EQ(frame.u8(15), 0);
  EXPECT_EQ(frame.token(), (protocol::SessionToken{1, 2}));
}

// A table in the middle of things: seats, scores, notices, a purchase waiting, the dialogs open.
class TableReset : public Leave {
 protected:
  // Gives each record a value that differs from its cleared one, because a field that already held
  // 0 would pass even if the reset forgot it. A field added to the reset needs a value here too.
  TableReset() {
    Connect();
    StartLoop();
    // The reset deletes a file in the program folder, so the client is pointed at a temporary one.
    // The folder member already exists when the constructor body runs.
    c.programFolder = folder.path().toStdString();
    mainwindow::MainForm& form = c.mainForm();
    form.TimerKeepAlive.Enabled = true;
    // An odd interval, so that the return to 5000 can be seen.
    form.TimerKeepAlive.Interval = 100;
    c.chat().controls().Sysmsg[0].AddItem("连接服务器成功！");
    c.chat().controls().Sysmsg[1].AddItem("欢迎");
    c.chat().Talk().Get().Text1.AddItem(" p1说：你好");
    c.table().play().AnNiuState[2] = 0;
    for (int i = 0; i < 5; ++i) {
      c.table().state.Seats[i].name = "p" + std::to_string(i);
      c.table().state.SeatWealth[i] = 100;
      c.table().state.sunScore[i] = 12;
      c.table().state.VipBadgeTicks[i] = 3;
      protocol::UserRecord& r = c.table().state.Detail[i];
      r.username = "nick";
      r.gold = 5000;
      r.wins = 9;
      r.vip = 3;
      // From here on the record holds what the reset must keep, while the fields set above must go
      // back to empty or 0.
      r.uid = "p" + std::to_string(i);
      r.nameTag = "tag";
      r.voiceSet = "27";
      r.voiceVariant = "10";
      r.voiceNo = 2;
    }
    c.table().state.inGame = true;
    c.table().state.roundNum = 4;
    c.table().state.playerCount = 5;
    c.table().state.firstStart = false;
    c.data.loginSent = true;
    c.data.deferLeave = true;
    c.chat().state.DBQS_flag = true;
    c.window.bossKeyActive = c.window.bossKeyFlag = true;
    c.rewards().state.handRunningBuy = c.rewards().state.buySmokePending = true;
    c.rewards().state.deferredPurchaseCount = 3;
    c.frmExit().Get();
    c.frmOtherExit().Get();
  }

  QString RecordFile() const { return folder.filePath("info.mv"); }

  // Deletes itself and its contents when the fixture is destroyed.
  QTemporaryDir folder;
};

TEST_F(TableReset, ClosesTheSessionAndClearsEveryRecordOfTheTable) {
  QFile record(RecordFile());
  // An empty file is enough, as the test only asks whether it still exists after the reset.
  ASSERT_TRUE(record.open(QIODevice::WriteOnly));
  record.close();

  app::ResetTableOnLeave(c);
  mainwindow::MainForm& form = c.mainForm();
  EXPECT_EQ(p.socket.State(), platform::kSocketClosed);
  EXPECT_FALSE(form.TimerBong.Enabled);
  EXPECT_FALSE(form.TimerKeepAlive.Enabled);
  EXPECT_EQ(form.TimerKeepAlive.Interval, 5000);
  EXPECT_FALSE(c.data.loginSent);
  EXPECT_FALSE(c.data.deferLeave);
  EXPECT_FALSE(c.chat().state.DBQS_flag);
  // Counts cannot be negative, so a sum of 0 means that both lists are empty.
  EXPECT_EQ(c.chat().controls().Sysmsg[0].ListCount() + c.chat().controls().Sysmsg[1].ListCount(), 0);
  EXPECT_EQ(c.chat().Talk().Get().Text1.ListCount(), 0);
  EXPECT_FALSE(c.table().state.inGame);
  EXPECT_EQ(c.table().state.roundNum, 0);
  EXPECT_EQ(c.table().state.playerCount, 0);
  // Not everything goes to false or 0: firstStart and hoverCallButton return to true, as for a
  // table not yet played at.
  EXPECT_TRUE(c.table().state.firstStart);
  EXPECT_TRUE(c.table().state.hoverCallButton);
  EXPECT_FALSE(c.window.bossKeyActive);
  EXPECT_FALSE(c.window.bossKeyFlag);
  EXPECT_FALSE(c.rewards().state.handRunningBuy || c.rewards().state.buySmokePending);
  EXPECT_EQ(c.rewards().state.deferredPurchaseCount, 0);
  EXPECT_EQ(form.WindowState.value(), forms::WindowState::Minimized);
  EXPECT_FALSE(c.frmExit().Loaded());
  EXPECT_FALSE(c.frmOtherExit().Loaded());
  EXPECT_FALSE(QFile::exists(RecordFile()));
  EXPECT_THAT(SentFrames(), IsEmpty());  // telling the server is app::ResetSeatsAndLeave's

  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(c.table().state.Seats[i].name, "");
    EXPECT_EQ(c.table().state.Seats[i].SeatBit, 0);
    EXPECT_EQ(c.table().state.SeatWealth[i], 0);
    EXPECT_EQ(c.table().state.sunScore[i], 0);
    EXPECT_EQ(c.table().state.VipBadgeTicks[i], 0);
    const protocol::UserRecord& r = c.table().state.Detail[i];
    EXPECT_EQ(r.username, "");
    EXPECT_EQ(r.gold, 0);
    EXPECT_EQ(r.wins, 0);
    // The expected values split the record in two: name, gold, wins and VIP level are cleared,
    // while the identity and voice fields below must still hold what the fixture wrote.
    EXPECT_EQ(r.vip, 0);
    // What command 20 writes from byte 168 on stays.
    EXPECT_EQ(r.uid, "p" + std::to_string(i));
    EXPECT_EQ(r.nameTag, "tag");
    EXPECT_EQ(r.voiceSet, "27");
    EXPECT_EQ(r.voiceVariant, "10");
    EXPECT_EQ(r.voiceNo, 2);
  }
}

TEST_F(TableReset, LocksTheStartButtonUntilTheHallAsksForAConnection) {
  app::ResetTableOnLeave(c);  // no record file: no error
  // The value -1 locks the button, while 0 is its ready state. Only the hall's connect command
  // brings it from one to the other.
  EXPECT_EQ(c.table().play().AnNiuState[2], -1);
  EXPECT_TRUE(ShowsPicture(c.table().play().AnNiu[2], TablePicture(4)));
  Deliver(platform::kHallConnect);
  EXPECT_EQ(c.table().play().AnNiuState[2], 0);
}

TEST_F(TableReset, ShutsALoadedPropsPlugInDown) {
  auto plugin = std::make_unique<::testing::StrictMock<MockPropsPlugin>>();
  // An expectation without a count means exactly one call. Saving the props is not expected here
  // and would fail the strict mock; it belongs to the exit dialog's way out.
  EXPECT_CALL(*plugin, InitExit(0));
  c.setPropsPlugin(std::move(plugin));
  c.props().state.Prop_State = 2;
  app::ResetTableOnLeave(c);
  // Prop_State at 0 marks the plug-in as shut down, and this is what spares it a second InitExit
  // in the next reset.
  EXPECT_EQ(c.props().state.Prop_State, 0);

  app::ResetTableOnLeave(c);  // no longer loaded: not called again
}

// Command 20 for a player at the seat bit, in front of the own seat bit 4.
protocol::CommandFrame Arrival(std::uint8_t seatBit, bool ready) {
  // Builds a whole frame that the tests then read back, so the arrival passes through the same
  // encoding and decoding as one from the server. The name is made from the seat bit, so bit 16
  // gives p16.
  protocol::PlayerArrival arrival;
  arrival.ownSeatBit = HallScene::kOwnSeatBit;
  arrival.arrivingSeatBit = seatBit;
  arrival.ready = ready;
  arrival.wealthMultiple = 10;
  arrival.record.uid = arrival.record.username = "p" + std::to_string(seatBit);
  arrival.record.code = "m2";
  arrival.record.gold = 1000;
  arrival.record.vip = 3;
  return protocol::MakePlayerArrivalFrame(arrival);
}

// Whether screen position i shows nobody: no head picture, no name, gold, level, score or rank, no
// badge and no ready mark.
void ExpectSeatEmpty(Client& c, int i) {
  SCOPED_TRACE(i);
  EXPECT_TRUE(c.table().seats().Tou[i].Picture.value().isNull());
  // The score and rank labels belong to the match controls and not to the seats, so clearing only
  // the seat controls would leave them filled.
  for (forms::Label* label : {&c.table().seats().Nid[i], &c.table().seats().Cash[i], &c.table().seats().Level[i],
                              &c.match().controls().lbl_score[i], &c.match().controls().lbl_sort[i]}) {
    EXPECT_EQ(label->Caption.value(), "");
  }
  EXPECT_FALSE(c.table().seats().img_vip[i].Visible);
  EXPECT_FALSE(c.table().seats().OK[i].Visible);
}

// Every way out of a table clears what its seats showed, and the next table shows only the players
// who sit down there, with no ready mark until they are ready.
TEST(LeaveSeats, NoSeatOfTheTableLeftShowsAtTheNextTable) {
  struct Case {
    const char* name;
    // A plain function pointer will do because the lambdas capture nothing; the scene is handed
    // in.
    void (*leave)(HallScene&);
  };
  const Case kCases[] = {
      {"the hall's leave", [](HallScene& s) { s.Deliver(platform::kHallLeave); }},
      {"the exit dialog", [](HallScene& s) { app::frmExit::pbCloseMe_Click(s.c); }},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    HallScene s;
    s.Connect();
    s.StartLoop();
    mainwindow::MainForm& form = s.c.mainForm();
    // The own player, bit 4, arrives first and the other four after, which fills all five
    // positions.
    for (const std::uint8_t seatBit : {4, 8, 16, 1, 2})
      table::HandlePlayerArrival(s.c, protocol::ReadPlayerArrival(Arrival(seatBit, true)));
    // An arrival does not bring tournament figures, so they are written by hand.
    for (int i = 0; i < 5; ++i) {
      s.c.match().controls().lbl_score[i].Caption = QStringLiteral("12");
      s.c.match().controls().lbl_sort[i].Caption = QStringLiteral("3");
    }
    // Speech marks are set for positions 1 to 4 only; position 0 is the own seat.
    for (int i = 1; i <= 4; ++i) s.c.table().seats().Speak[i].Visible = true;
    table::StartSeatChangeAnimation(s.c.table().animations(), s.c.table().state);
    // Confirms that the first table really shows something. Without it, the checks for empty seats
    // could pass on a table that was never filled.
    ASSERT_TRUE(s.c.table().seats().OK[2].Visible && s.c.table().seats().img_vip[2].Visible && s.c.table().play().lbwealth.Visible);

    k.leave(s);
    for (int i = 0; i < 5; ++i) ExpectSeatEmpty(s.c, i);
    EXPECT_EQ(form.bars.name1.Caption.value(), "");
    EXPECT_EQ(form.bars.name2.Caption.value(), "");
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(s.c.table().seats().Speak[i].Visible) << i;
    // The caption is put back to 0 as well as hidden, so an old amount cannot flash up when the
    // label is next shown.
    EXPECT_EQ(s.c.table().play().lbwealth.Caption.value(), "0");
    EXPECT_FALSE(s.c.table().play().lbwealth.Visible);
    EXPECT_FALSE(s.c.table().play().Imgwealth.Visible);
    EXPECT_FALSE(s.c.table().animations().LblShuffle.Visible);
    EXPECT_FALSE(s.c.table().animations().ImgShuffle.Visible);
    EXPECT_FALSE(s.c.table().animations().TimerShuffle.Enabled);

    // The next table: the own seat and one other player, neither ready yet.
    s.Deliver(platform::kHallConnect);
    // Measured from the own bit 4, which takes position 0, bit 16 lands on position 2. Positions
    // 1, 3 and 4 must therefore stay empty.
    table::HandlePlayerArrival(s.c, protocol::ReadPlayerArrival(Arrival(4, false)));
    table::HandlePlayerArrival(s.c, protocol::ReadPlayerArrival(Arrival(16, false)));
    EXPECT_FALSE(s.c.table().seats().OK[0].Visible);
    EXPECT_FALSE(s.c.table().seats().OK[2].Visible);
    for (int i : {1, 3, 4}) ExpectSeatEmpty(s.c, i);
    EXPECT_EQ(form.bars.name1.Caption.value(), "");
    EXPECT_EQ(form.bars.name2.Caption.value(), "");
  }
}

// A question the server put to the table left is closed with it: the next table, which asked
// nothing, gets no answer, neither from the countdown nor from a button left on the table.
TEST(LeaveQuestions, AQuestionOpenAtTheLeaveIsNotAnsweredAtTheNextTable) {
  struct Case {
    const char* name;
    // Puts the question on the table through the same handler that a message from the server
    // reaches.
    void (*ask)(Client&);
  };
  const Case kCases[] = {
      {"show hand",
       [](Client& c) {
         table::HandleShowHand(
             c, protocol::ReadShowHand(protocol::MakeShowHandFrame({.step = protocol::kShowHandQuestion})));
       }},
      {"call card",
       [](Client& c) {
         table::HandleCallCard(
             c, protocol::ReadCallCard(protocol::MakeCallCardFrame(
                    {.form = protocol::CallCardForm::Request, .seatBit = HallScene::kOwnSeatBit})));
       }},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    HallScene s;
    // Set by hand, as the scene goes through no login of its own before the question is asked.
    s.c.data.loggedIn = true;
    s.c.table().state.tableResetDone = true;  // the table was made ready for the hand being asked about
    s.Connect();
    s.StartLoop();
    k.ask(s.c);
    s.Deliver(platform::kHallLeave);
    table::PlayControls& play = s.c.table().play();
    // A button has to be disabled as well as hidden, so that nothing can press it at the next
    // table.
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(play.tanpai_Image[i].Visible || play.tanpai_Image[i].Enabled);
    EXPECT_FALSE(play.btnJiaofen.Visible || play.btnJiaofen.Enabled);
    EXPECT_FALSE(play.Time_Img.Visible);

    s.Deliver(platform::kHallConnect);
    // The connect command only starts the attempt; without this the second table would have no
    // connection over which an unwanted answer could go out.
    s.p.socket.FinishConnect(platform::ConnectResult::Connected);
    // Lets the second table run on, so that a countdown that had survived the leave would get its
    // chance to answer.
    s.Tick(400);
    // Other frames may be sent after connecting, so the loop does not ask for silence but rules
    // out the two answer commands, whichever question was asked.
    for (const protocol::CommandFrame& frame : s.SentFrames()) {
      EXPECT_NE(frame.commandCode(), protocol::CommandCode::ShowHand);
      EXPECT_NE(frame.commandCode(), protocol::CommandCode::CallCard);
    }
  }
}

}  // namespace
}  // namespace session
