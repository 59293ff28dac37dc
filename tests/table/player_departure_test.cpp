/*
 * Sends player-departure messages through HandlePlayerDeparture and checks the seat records, the
 * seat controls, the chat notice and the end of the program. Each case starts from a fresh
 * SeatedTable, where position 0 is the own seat and a login name such as p2 belongs to position 2.
 * The message carries that login name and no seat number, so the handler has to find the position
 * by comparing names. The own departure and watch mode leave the handler through a ProcessEnded
 * exception, and the checks after it look at the state as it stood at that moment.
 */
#include "table/handlers/player_departure.h"

#include <gtest/gtest.h>

#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "protocol/departure_messages.h"
#include "support/qt_printers.h"
#include "support/seat_fixture.h"
#include "table/player/play_controls.h"
#include "table/seat_controls.h"
#include "table/table.h"

namespace table {
namespace {

protocol::CommandFrame Departure(const std::string& name, bool shortCountdown = false) {
  return protocol::MakePlayerDepartureFrame({.loginName = name, .shortReadyCountdown = shortCountdown});
}

TEST(PlayerDeparture, ClearsTheSeatOfTheLeavingPlayerOnly) {
  struct Case {
    int position;
    bool name1Kept;
    bool name2Kept;
  };
  // The bars hold name labels for two seats only: leaving position 1 empties name1, leaving
  // position 4 empties name2, and positions 2 and 3 touch neither.
  const Case kCases[] = {{1, false, true}, {2, true, true}, {3, true, true}, {4, true, false}};
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.position);
    SeatedTable s;
    mainwindow::MainForm& form = s.c.mainForm();
    // Both values are set beforehand so that the checks mean something: the ready mark has to go
    // with the player, while the voice set has to outlast the departure.
    s.c.table().seats().OK[k.position].Visible = true;
    s.c.table().state.Detail[k.position].voiceSet = "27";
    HandlePlayerDeparture(s.c, protocol::ReadPlayerDeparture(Departure("p" + std::to_string(k.position))));

    const int p = k.position;
    EXPECT_EQ(s.c.table().state.playerCount, 4);
    EXPECT_FALSE(s.c.table().seats().OK[p].Visible);
    EXPECT_TRUE(s.c.table().seats().Nid[p].Caption.value().isEmpty());
    EXPECT_TRUE(s.c.table().seats().Cash[p].Caption.value().isEmpty());
    EXPECT_FALSE(s.c.table().seats().img_vip[p].Visible);
    EXPECT_EQ(s.c.table().state.VipBadgeFrame[p], 0);
    EXPECT_EQ(s.c.table().state.Seats[p].name, "");
    EXPECT_EQ(s.c.table().state.SeatNames[p], "");
    EXPECT_EQ(s.c.table().state.Detail[p].username, "");
    EXPECT_EQ(s.c.table().state.Detail[p].gold, 0);
    EXPECT_EQ(s.c.table().state.Detail[p].vip, 0);
    EXPECT_EQ(s.c.table().state.Detail[p].uid, "p" + std::to_string(p)) << "kept until the next arrival";
    EXPECT_EQ(s.c.table().state.Detail[p].voiceSet, "27");
    EXPECT_EQ(form.bars.name1.Caption.value().isEmpty(), !k.name1Kept);
    EXPECT_EQ(form.bars.name2.Caption.value().isEmpty(), !k.name2Kept);
    // The loop starts at 1, so it covers the other players and leaves the own seat out.
    for (int other = 1; other < kSeatCount; ++other) {
      if (other != p) {
        EXPECT_EQ(s.c.table().state.Seats[other].name, "p" + std::to_string(other));
      }
    }
  }
}

TEST(PlayerDeparture, WritesTheNoticeWithTheTimeWithoutLeadingZeros) {
  // The second argument counts seconds since midnight: 32707 splits into 9 hours, 5 minutes and 7
  // seconds, printed as 9:5:7 and not 09:05:07.
  EXPECT_EQ(DepartureNotice("nick2", 9 * 3600 + 5 * 60 + 7), QStringLiteral("nick2退出了游戏 9:5:7"));
  SeatedTable s;
  // The notice goes to list 0, and a line left in list 1 has to be gone afterwards.
  s.c.chat().controls().Sysmsg[1].AddItem("old line");
  HandlePlayerDeparture(s.c, protocol::ReadPlayerDeparture(Departure("p2")));
  const std::vector<QString> notice = s.Sysmsg(0);
  ASSERT_EQ(notice.size(), 1u);
  // Only the start is compared, because the time that follows depends on when the handler runs.
  EXPECT_TRUE(notice[0].startsWith(QStringLiteral("nick2退出了游戏 ")));
  EXPECT_TRUE(s.Sysmsg(1).empty());
}

TEST(PlayerDeparture, TheFirstDepartureAfterAHandStartStartsTheReadyCountdownOnce) {
  struct Case {
    const char* name;
    bool shortCountdown;
    bool bossKey;
    int seconds;
  };
  // The boss key outranks the short countdown: the last case sets both and expects 1 second, not
  // 10.
  const Case kCases[] = {{"15 s", false, false, 15}, {"10 s", true, false, 10}, {"boss key", true, true, 1}};
  for (const Case& k : kCases) {
    SeatedTable s;
    s.c.table().state.handStartReceived = true;
    s.c.table().state.inGame = true;
    s.c.window.bossKeyActive = k.bossKey;
    // The button state starts at -1, so the 0 checked below can only come from the handler.
    s.c.table().play().AnNiuState[2] = -1;
    HandlePlayerDeparture(s.c, protocol::ReadPlayerDeparture(Departure("p1", k.shortCountdown)));
    EXPECT_TRUE(s.c.table().state.readyCountdownOn) << k.name;
    EXPECT_EQ(s.c.table().state.countdownSecs, k.seconds) << k.name;
    EXPECT_EQ(s.c.table().play().Number.Caption.value(), QString::number(k.seconds)) << k.name;
    EXPECT_TRUE(s.c.table().play().Time_Img.Visible) << k.name;
    EXPECT_EQ(s.c.table().play().AnNiuState[2], 0) << k.name << ": the start button can be used again";
    EXPECT_FALSE(s.c.table().state.inGame) << k.name;

    // 3 differs from each starting value (15, 10 and 1), so a restart would show in all three
    // cases.
    s.c.table().state.countdownSecs = 3;
    HandlePlayerDeparture(s.c, protocol::ReadPlayerDeparture(Departure("p2", k.shortCountdown)));
    EXPECT_EQ(s.c.table().state.countdownSecs, 3) << k.name << ": a second departure does not restart it";
  }
}

TEST(PlayerDeparture, TheOwnDepartureEndsTheProgramAndAnEmptyNameNever) {
  SeatedTable own;
  own.c.table().state.inGame = true;
  EXPECT_THROW(HandlePlayerDeparture(own.c, protocol::ReadPlayerDeparture(Departure("p0"))), ProcessEnded);
  EXPECT_EQ(own.c.table().state.Seats[1].name, "p1") << "nothing else is done";

  // A shifted first byte below zero gives an empty name, as does a seat without a name yet.
  SeatedTable nameless;
  // With the own name empty too, a plain comparison would take the empty name for the own
  // departure and end the program.
  nameless.c.table().state.Seats[0].name.clear();
  protocol::CommandFrame frame = Departure("");
  frame.setU8(8, 1);
  HandlePlayerDeparture(nameless.c, protocol::ReadPlayerDeparture(frame));
  EXPECT_FALSE(nameless.p.processEnd.endCode);
  EXPECT_EQ(nameless.c.table().state.playerCount, 5) << "an empty name matches no seat";
  EXPECT_TRUE(nameless.c.mainForm().TimerKeepAlive.Enabled) << "the keep-alive runs again";
}

TEST(PlayerDeparture, WatchingEndsAfterAnyDepartureWithItsMessage) {
  SeatedTable s;
  s.c.window.watchMode = true;
  // Outside watch mode this flag lets a departure start the ready countdown, which gives the last
  // check its meaning.
  s.c.table().state.handStartReceived = true;
  // The name matches no seat, so the end comes from watch mode and not from recognising the own
  // player.
  EXPECT_THROW(HandlePlayerDeparture(s.c, protocol::ReadPlayerDeparture(Departure("nobody"))), ProcessEnded);
  ASSERT_EQ(s.p.messageBox.shown.size(), 1u);
  EXPECT_EQ(s.p.messageBox.shown[0].text, QStringLiteral("有用户退出，旁观结束！"));
  EXPECT_FALSE(s.c.table().state.readyCountdownOn) << "no countdown while watching";
}

TEST(PlayerDeparture, TheWealthFigureFollowsTheSeatsThatStay) {
  SeatedTable s;
  s.c.table().state.isWealthMutiple = 3;
  // Once position 2 has left, the figures 0, 5, 200 and 7 remain, and the label shows 5, the
  // smallest that is not zero.
  s.c.table().state.SeatWealth = {0, 5, 3, 200, 7};
  HandlePlayerDeparture(s.c, protocol::ReadPlayerDeparture(Departure("p2")));
  EXPECT_EQ(s.c.table().play().lbwealth.Caption.value(), "5");
  EXPECT_EQ(s.c.table().play().lbwealth.FontSize.value(), 18);
  EXPECT_TRUE(s.c.table().play().Imgwealth.Visible);

  SeatedTable without;
  // The label is shown first, so the check proves that the handler hides it on a table without a
  // wealth multiple.
  without.c.table().play().lbwealth.Visible = true;
  HandlePlayerDeparture(without.c, protocol::ReadPlayerDeparture(Departure("p2")));
  EXPECT_FALSE(without.c.table().play().lbwealth.Visible);
  EXPECT_FALSE(without.c.table().play().Imgwealth.Visible);
}

}  // namespace
}  // namespace table
