/*
 * Sends table notices through HandleReadyOrRemoval, which either removes seats or prepares the
 * table for the next hand, depending on the notice's kind. For a removal the seat bits are turned
 * into screen positions: position 0 is the own seat and closes the session, while another seat
 * changes little more than the chat notice and two table flags. For a preparation the handler
 * places the clock, announces the seat change and refreshes the wealth figure. The state flag
 * handStartReceived links notices to hands, so that the placing happens once after each hand.
 */
#include "table/handlers/ready_removal.h"

#include <gtest/gtest.h>

#include <QPixmap>

#include "app/other_exit_form.h"
#include "props/prop_state.h"
#include "props/props.h"
#include "rewards/rewards.h"
#include "support/mock_props_plugin.h"
#include "support/seat_fixture.h"
#include "table/animation_controls.h"
#include "table/player/play_controls.h"
#include "table/seat_controls.h"
#include "table/settlement/hero_window.h"
#include "table/settlement/score_window.h"
#include "table/handlers/seat_change.h"
#include "table/handlers/seat_positions.h"
#include "table/table.h"
#include "table/display/table_animations.h"

namespace table {
namespace {

using ::testing::_;

TEST(SeatRemoval, TheBitsAreTakenLowestFirstAtTheirScreenPositions) {
  struct Case {
    std::uint8_t seatBits;
    std::uint8_t ownSeatBit;
    std::vector<int> positions;
  };
  // 0x12 holds bits 2 and 16, with indexes 1 and 4. Seen from bit 4, index 2, they give (1 - 2 +
  // 5) % 5 = 4 and (4 - 2) % 5 = 2, in that order. The three bits in 0xE0 lie above the five seats
  // and give nothing.
  const Case kCases[] = {
      {0x12, 4, {4, 2}}, {0x1F, 4, {3, 4, 0, 1, 2}},
      {0x04, 4, {0}},    {0x00, 4, {}},
      {0xE0, 4, {}},     {0x01, 1, {0}},
      {0x10, 1, {4}},    {0x11, 16, {1, 0}},
  };
  for (const Case& k : kCases) {
    EXPECT_EQ(PositionsOfSeatBits(k.seatBits, k.ownSeatBit), k.positions)
        << int(k.seatBits) << " seen from " << int(k.ownSeatBit);
  }
}

TEST(SeatRemoval, EachRemovedSeatReplacesTheNoticeLine) {
  SeatedTable s;
  // Both flags start as true so that the checks show the removal clearing them.
  s.c.table().state.inGame = true;
  s.c.table().state.tableResetDone = true;
  // Bits 2 and 16 lie at positions 4 and 2 of the own seat bit 4: position 4 is told first.
  HandleReadyOrRemoval(s.c, protocol::ReadTableNotice(SeatedTable::Notice(3, 0x12)));
  // Two seats were removed but one line is left: the text for nick4 was written first and then
  // replaced.
  EXPECT_EQ(s.Sysmsg(0), std::vector<QString>{QStringLiteral("玩家nick2金币不够，退出游戏！")});
  EXPECT_FALSE(s.c.table().state.inGame);
  EXPECT_FALSE(s.c.table().state.tableResetDone);
  EXPECT_EQ(s.c.table().state.Seats[2].name, "p2") << "another seat's removal changes only the notice";
  EXPECT_FALSE(s.p.processEnd.endCode);
}

TEST(SeatRemoval, TheOwnSeatClosesTheSessionAndSaysWhy) {
  struct Case {
    const char* name;
    // Chooses the advice in the dialog: 0x04 names a change of rooms and 0x02 the relief.
    std::uint8_t byte11;
    bool minimised;
    const char* text;
  };
  const Case kCases[] = {
      {"told to change rooms", 0x04, false, "您的金币不够，请更换房间或充值后继续游戏！"},
      {"told to collect relief", 0x02, false, "您的金币不够，请领取低保或充值后继续游戏！"},
      {"minimised window", 0x04, true, "您的金币不够，请更换房间或充值后继续游戏！"},
  };
  for (const Case& k : kCases) {
    SeatedTable s;
    // The session has to be up first, otherwise the checks for a closed socket and a lowered
    // sessionUp would prove nothing.
    s.Connect();
    // Received bytes still waiting in the ring belong to the session being closed and have to be
    // thrown away with it.
    s.c.data.RecvRing.Append(std::vector<std::uint8_t>(300, 1));
    s.c.table().state.roundNum = 3;
    s.c.mainForm().TimerKeepAlive.Enabled = true;
    if (k.minimised) s.c.mainForm().WindowState = forms::WindowState::Minimized;
    HandleReadyOrRemoval(s.c,
                         protocol::ReadTableNotice(SeatedTable::Notice(3, Scene::kOwnSeatBit, k.byte11)));

    app::OtherExitForm& dialog = s.c.frmOtherExit().Get();
    EXPECT_EQ(dialog.Label1.Caption.value(), QString::fromUtf8(k.text)) << k.name;
    EXPECT_TRUE(dialog.Visible) << k.name << ": shown after the session closed in any case";
    EXPECT_TRUE(s.c.data.RecvRing.Empty()) << k.name;
    EXPECT_EQ(s.c.table().state.roundNum, 0) << k.name;
    EXPECT_EQ(s.c.table().state.playerCount, 0) << k.name;
    EXPECT_FALSE(s.c.mainForm().TimerKeepAlive.Enabled) << k.name;
    EXPECT_FALSE(s.c.data.sessionUp) << k.name;
    EXPECT_TRUE(s.c.rewards().state.resultShowPending) << k.name;
    EXPECT_NE(s.p.socket.State(), platform::kSocketConnected) << k.name;
    for (int i = 1; i < kSeatCount; ++i) {
      EXPECT_EQ(s.c.table().state.Seats[i].name, "") << k.name;
      EXPECT_TRUE(s.c.table().seats().Nid[i].Caption.value().isEmpty()) << k.name;
    }
    EXPECT_GE(s.p.clock.Ticks(), 2000u) << k.name << ": the session close waits 2 s";
  }
}

// The Score and Hero windows forget each named other seat when the own seat goes; another seat's
// removal leaves them.
TEST(SeatRemoval, TheOwnSeatEmptiesTheOtherNamedSeatsOfScoreAndHero) {
  // 0 removes the own seat and 2 another player's, which serves as the counter-example where both
  // windows keep everything.
  for (const int removed : {0, 2}) {
    SeatedTable s;
    // Position 3 loses its name in the seat record while both windows still get a caption and
    // picture for it, to show that the clearing goes by the record.
    s.c.table().state.Seats[3].name.clear();
    ScoreForm& score = s.c.table().Score().Get();
    HeroForm& hero = s.c.table().Hero().Get();
    const QPixmap avatar(8, 8);
    for (int i = 0; i < kSeatCount; ++i) {
      score.ID[i].Caption = QStringLiteral("nick%1").arg(i);
      hero.ID[i].Caption = QStringLiteral("nick%1").arg(i);
      score.Tou[i].Picture = avatar;
      hero.Tou[i].Picture = avatar;
    }
    HandleReadyOrRemoval(s.c,
                         protocol::ReadTableNotice(SeatedTable::Notice(3, SeatedTable::SeatBitAt(removed))));
    for (int i = 0; i < kSeatCount; ++i) {
      // With the own seat removed this is true for positions 1, 2 and 4; with position 2 removed
      // it is false throughout.
      const bool cleared = removed == 0 && i != 0 && i != 3;
      EXPECT_EQ(score.ID[i].Caption.value().isEmpty(), cleared) << removed << i;
      EXPECT_EQ(hero.ID[i].Caption.value().isEmpty(), cleared) << removed << i;
      EXPECT_EQ(score.Tou[i].Picture.value().isNull(), cleared) << removed << i;
      EXPECT_EQ(hero.Tou[i].Picture.value().isNull(), cleared) << removed << i;
    }
  }
}

TEST(SeatRemoval, AHeldSettlementShutsThePluginDownOnlyAfterItRan) {
  for (int settleState : {0, 1}) {
    SeatedTable s;
    auto plugin = std::make_unique<MockPropsPlugin>();
    // The expectations are set before the plugin is moved into the context, because the test gives
    // up its pointer there. GoogleMock checks the call counts when the mock is destroyed.
    EXPECT_CALL(*plugin, ClearUser(_)).Times(4);
    EXPECT_CALL(*plugin, InitExit(0)).Times(settleState == 1 ? 0 : 1);
    s.c.setPropsPlugin(std::move(plugin));
    s.c.props().state.Prop_State = 1;
    s.c.props().state.Prop_SettleState = settleState;
    HandleReadyOrRemoval(s.c, protocol::ReadTableNotice(SeatedTable::Notice(3, Scene::kOwnSeatBit)));
    // While a settlement is held, the shutdown is only noted as requested and InitExit is not
    // called; otherwise InitExit runs at once and no request is left behind.
    EXPECT_EQ(s.c.props().state.Prop_ExitRequested, settleState == 1);
  }
}

TEST(SeatRemoval, WatchingEndsAfterAnyRemoval) {
  SeatedTable s;
  s.c.window.watchMode = true;
  // Bit 1 belongs to position 3, so it is watch mode and not the own removal that ends the
  // program. Kind 200 shows that 3 is not the only kind treated as a removal.
  EXPECT_THROW(HandleReadyOrRemoval(s.c, protocol::ReadTableNotice(SeatedTable::Notice(200, 0x01))),
               ProcessEnded);
  ASSERT_EQ(s.p.messageBox.shown.size(), 1u);
  EXPECT_EQ(s.p.messageBox.shown[0].text, QStringLiteral("有用户退出，旁观结束！"));
}

TEST(TablePreparation, EveryKindStopsTheTableAnimation) {
  for (std::uint8_t kind : {0, 1, 2, 3}) {
    SeatedTable s;
    AnimationControls& animations = s.c.table().animations();
    // Builds the state of a running animation, with its picture, timer, tag and flag all set,
    // because each of them has to be reset separately.
    animations.Picture_ani[1].Visible = true;
    animations.Timer_ani.Interval = 1500;
    animations.Timer_ani.Enabled = true;
    animations.Timer_ani.Tag = "1";
    s.c.table().state.lotteryAnimOn = true;
    HandleReadyOrRemoval(s.c, protocol::ReadTableNotice(SeatedTable::Notice(kind)));
    EXPECT_FALSE(animations.Picture_ani[1].Visible) << int(kind);
    EXPECT_FALSE(animations.Timer_ani.Enabled) << int(kind);
    EXPECT_EQ(animations.Timer_ani.Tag.value(), "0") << int(kind);
    EXPECT_FALSE(s.c.table().state.lotteryAnimOn) << int(kind);
  }
}

TEST(TablePreparation, TheFirstAfterAHandPlacesTheClockAndStartsTheSeatChange) {
  SeatedTable s;
  // This flag marks the notice as the first since a hand began. The handler clears it, which is
  // what makes the second notice further down do nothing.
  s.c.table().state.handStartReceived = true;
  s.c.rewards().state.handRunningBuy = true;
  s.c.table().play().lblBeishu.Visible = true;
  protocol::CommandFrame frame = SeatedTable::Notice(0, 0, 1);
  frame.setU8(13, 1);
  HandleReadyOrRemoval(s.c, protocol::ReadTableNotice(frame));
  EXPECT_FALSE(s.c.table().state.handStartReceived);
  EXPECT_FALSE(s.c.rewards().state.handRunningBuy);
  EXPECT_TRUE(s.c.table().state.seatChangeAnnounced);
  EXPECT_TRUE(s.c.table().state.seatChangePending);
  EXPECT_TRUE(s.c.table().state.shuffleShown);
  EXPECT_TRUE(s.c.table().animations().LblShuffle.Visible);
  EXPECT_EQ(s.c.table().animations().LblShuffle.Caption.value(), ShuffleTexts[0]);
  EXPECT_EQ(s.c.table().animations().TimerShuffle.Interval.value(), 300);
  EXPECT_DOUBLE_EQ(s.c.table().play().Time_Img.Left, 488);
  EXPECT_DOUBLE_EQ(s.c.table().play().Time_Img.Top, 400);
  // The number stands 40 to the right of the clock: 488 + 40 = 528.
  EXPECT_DOUBLE_EQ(s.c.table().play().Number.Left, 528);
  EXPECT_FALSE(s.c.table().play().lblBeishu.Visible);

  // A second one before the next hand places nothing.
  s.c.table().play().Time_Img.Left = 10;
  s.c.table().animations().LblShuffle.Visible = false;
  // The same frame goes in again. The clock was moved to 10 and the shuffle text hidden, so
  // placing them a second time would show at once.
  HandleReadyOrRemoval(s.c, protocol::ReadTableNotice(frame));
  EXPECT_DOUBLE_EQ(s.c.table().play().Time_Img.Left, 10);
  EXPECT_FALSE(s.c.table().animations().LblShuffle.Visible);
}

TEST(TablePreparation, RefreshesTheWealthMultipleOfATableThatHasOne) {
  struct Case {
    std::int32_t multipleBefore;
    std::uint8_t figure;
    bool shown;
    double fontSize;
  };
  // 0x7B is 123 and its three digits take the smaller size 13, while 0x0A is 10 and keeps size 18.
  // The last table had no multiple before, so the figure sent is ignored and the label hidden.
  const Case kCases[] = {{3, 0x7B, true, 13}, {3, 0x0A, true, 18}, {0, 0x7B, false, 0}};
  for (const Case& k : kCases) {
    SeatedTable s;
    s.c.table().play().lbwealth.Visible = true;
    s.c.table().state.isWealthMutiple = k.multipleBefore;
    protocol::CommandFrame frame = SeatedTable::Notice(0);
    frame.setU8(16, k.figure);
    HandleReadyOrRemoval(s.c, protocol::ReadTableNotice(frame));
    EXPECT_EQ(s.c.table().play().lbwealth.Visible, k.shown) << int(k.figure);
    EXPECT_EQ(s.c.table().play().Imgwealth.Visible, k.shown) << int(k.figure);
    // A hidden label has no text or size worth comparing, so the 0 given as font size in that case
    // is not used.
    if (!k.shown) continue;
    EXPECT_EQ(s.c.table().state.isWealthMutiple, k.figure);
    EXPECT_EQ(s.c.table().play().lbwealth.Caption.value(), QString::number(k.figure));
    EXPECT_EQ(s.c.table().play().lbwealth.FontSize.value(), k.fontSize);
  }
}

}  // namespace
}  // namespace table
