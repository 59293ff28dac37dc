/*
 * Feeds arrival frames to a table and checks what each one fills: the seat's state, its labels and
 * pictures, the score and hero windows, the voices and the props plug-in. Each message is built,
 * written to a frame and read back, so the protocol code takes part as it would with a server. The
 * arrivals share state, because the first one fixes the own seat and later positions are counted
 * from it. Some effects wait for the fifth arrival. Plug-in calls go to a mock that also checks
 * their order.
 */
#include "table/handlers/player_arrival.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/text/gbk_codec.h"
#include "props/props.h"
#include "protocol/seat_messages.h"
#include "support/hand_frames.h"
#include "support/mock_props_plugin.h"
#include "support/scene.h"
#include "table/player/play_controls.h"
#include "table/seat_controls.h"
#include "table/settlement/hero_window.h"
#include "table/settlement/score_window.h"
#include "table/table.h"

namespace {

// A client that has not yet learnt its own seat.
struct FreshTable {
  // The scene is seated in the usual way and then its own seat bit is set back to 0, so the next
  // arrival decides where the player sits.
  FreshTable() {
    Scene::SeatBesideHall(s.c, s.p.hallLink, "me");
    s.c.table().state.Seats[0].SeatBit = 0;
  }
  // Must stay above the two references, which are bound to objects inside it. Members are
  // initialized in the order they are declared.
  Scene s;
  table::TableState& t = s.c.table().state;
  table::SeatControls& seats = s.c.table().seats();
};

// Builds an arrival whose uid tells its seat, such as u16 for seat bit 16, so a case can see who
// landed at which position. Names and titles are GBK encoded, the form in which the record carries
// text.
protocol::PlayerArrival Arrival(std::uint8_t own, std::uint8_t seat) {
  protocol::PlayerArrival a;
  a.ownSeatBit = own;
  a.arrivingSeatBit = seat;
  a.record.uid = "u" + std::to_string(seat);
  a.record.username = platform::text::EncodeGbk("玩家");
  a.record.nameTag = platform::text::EncodeGbk("新手");
  a.record.levelTitle = platform::text::EncodeGbk("农民");
  a.record.code = "m3";
  a.record.gold = 25000;
  a.record.vip = 2;
  a.record.sex = 1;
  return a;
}

TEST(PlayerArrivalTest, TheFirstArrivalGivesTheOwnSeatAndEveryPositionFollows) {
  FreshTable f;
  table::HandlePlayerArrival(f.s.c,
                             protocol::ReadPlayerArrival(protocol::MakePlayerArrivalFrame(Arrival(4, 16))));
  EXPECT_EQ(f.t.Seats[0].SeatBit, 4);
  EXPECT_EQ(f.t.Seats[2].name, "u16");
  EXPECT_EQ(f.t.Seats[2].SeatBit, 16);
  // A later own seat byte changes nothing.
  struct Case {
    std::uint8_t seat;
    int position;
  };
  // Positions count round the five seat bits 1, 2, 4, 8, 16 from the own one. With own bit 4, seat
  // 8 is one step on, seat 1 three and seat 2 four. The high bit 0x80 must not affect the
  // position: 16 | 0x80 still lands at 2, under the name u144.
  const Case kCases[] = {{4, 0}, {8, 1}, {1, 3}, {2, 4}, {16 | 0x80, 2}};
  for (const Case& k : kCases) {
    // These frames claim 8 as the own seat. If the handler followed them, seat 8 would land at
    // position 0 instead of 1.
    table::HandlePlayerArrival(
        f.s.c, protocol::ReadPlayerArrival(protocol::MakePlayerArrivalFrame(Arrival(8, k.seat))));
    EXPECT_EQ(f.t.Seats[0].SeatBit, 4);
    EXPECT_EQ(f.t.Seats[k.position].name, "u" + std::to_string(k.seat)) << int(k.seat);
  }
}

TEST(PlayerArrivalTest, TheSeatShowsNameTagGoldLevelAvatarAndBadge) {
  FreshTable f;
  // Own bit 4 and seat bit 8 put the player at position 1, which is why index 1 is read
  // throughout.
  table::HandlePlayerArrival(f.s.c,
                             protocol::ReadPlayerArrival(protocol::MakePlayerArrivalFrame(Arrival(4, 8))));
  EXPECT_EQ(f.seats.Nid[1].Caption.value(), QStringLiteral("[新手] 玩家"));
  EXPECT_EQ(f.seats.Nid[1].ForeColor.value(), forms::RGB(2, 101, 237));
  EXPECT_EQ(f.seats.Cash[1].Caption.value(), QStringLiteral("25000金币"));
  EXPECT_EQ(f.seats.Level[1].Caption.value(), QStringLiteral("农民"));
  EXPECT_EQ(f.s.c.mainForm().bars.name1.Caption.value(), QStringLiteral("玩家"));
  EXPECT_TRUE(f.s.ShowsPicture(f.seats.Tou[1], 242));
  EXPECT_TRUE(f.s.ShowsPicture(f.seats.OK[1], 281));
  EXPECT_TRUE(f.s.ShowsPicture(f.s.c.table().seats().img_vip[1], 1040));
  EXPECT_TRUE(f.t.vipBadgeAnimOn);
}

TEST(PlayerArrivalTest, ServerTextsStayPlainAndOddCodesGiveTheDefaultAvatar) {
  FreshTable f;
  protocol::PlayerArrival a = Arrival(4, 8);
  // Markup in a name must show as typed, or a player could style the labels of others. The code
  // with a question mark falls back to picture 240, and vip 9 has no badge.
  a.record.username = "<b>x</b>";
  a.record.code = "m?";
  a.record.vip = 9;
  table::HandlePlayerArrival(f.s.c, protocol::ReadPlayerArrival(protocol::MakePlayerArrivalFrame(a)));
  EXPECT_EQ(f.seats.Nid[1].label()->textFormat(), Qt::PlainText);
  EXPECT_EQ(f.seats.Nid[1].Caption.value(), QStringLiteral("[新手] <b>x</b>"));
  EXPECT_TRUE(f.s.ShowsPicture(f.seats.Tou[1], 240));
  EXPECT_FALSE(f.s.c.table().seats().img_vip[1].Visible);
}

TEST(PlayerArrivalTest, TheFifthPlayerAnnouncesTheHandAndTheWealthShowsTheLeastMultiple) {
  FreshTable f;
  // The smallest multiple above zero wins. The player with 0 is passed over, so the display ends
  // at 100 and not at 0.
  const std::int32_t multiples[] = {200, 0, 500, 100, 300};
  const std::uint8_t seatsInOrder[] = {4, 8, 16, 1, 2};
  for (int i = 0; i < 5; ++i) {
    protocol::PlayerArrival a = Arrival(4, seatsInOrder[i]);
    a.wealthMultiple = multiples[i];
    table::HandlePlayerArrival(f.s.c, protocol::ReadPlayerArrival(protocol::MakePlayerArrivalFrame(a)));
  }
  EXPECT_EQ(f.t.playerCount, 5);
  EXPECT_TRUE(f.t.tableResetDone);
  // The fifth player fills the table, which gives exactly one announcement.
  EXPECT_EQ(f.s.Sysmsg(0), std::vector<QString>{QStringLiteral("游戏将在15秒内开始")});
  table::PlayControls& play = f.s.c.table().play();
  EXPECT_EQ(play.lbwealth.Caption.value(), "100");
  EXPECT_TRUE(play.lbwealth.Visible);
  EXPECT_EQ(play.lbwealth.FontSize.value(), 13);
  EXPECT_NEAR(play.lbwealth.Left, 990, 0.01);

  // Byte 6 = 0 leaves the wealth display alone.
  protocol::PlayerArrival late = Arrival(0, 8);
  // 5 is less than the 100 on display and would replace it if this arrival were counted.
  late.wealthMultiple = 5;
  table::HandlePlayerArrival(f.s.c, protocol::ReadPlayerArrival(protocol::MakePlayerArrivalFrame(late)));
  EXPECT_EQ(play.lbwealth.Caption.value(), "100");
}

TEST(PlayerArrivalTest, TheFifthArrivalSinceTheLastResetAssignsTheVoices) {
  FreshTable f;
  // With the reset already marked as done, the five arrivals below count towards assigning the
  // voices.
  f.t.tableResetDone = true;
  const std::uint8_t seatsInOrder[] = {4, 8, 16, 1, 2};
  for (const std::uint8_t seat : seatsInOrder) {
    protocol::PlayerArrival a = Arrival(4, seat);
    a.record.voiceSet = "ab";
    table::HandlePlayerArrival(f.s.c, protocol::ReadPlayerArrival(protocol::MakePlayerArrivalFrame(a)));
  }
  EXPECT_EQ(f.t.seatEventCount, 6);
  // Each player arrives with the set "ab", so finding "27" in every record shows that the
  // assignment replaced what the frames brought.
  for (const protocol::UserRecord& r : f.s.c.table().state.Detail) EXPECT_EQ(r.voiceSet, "27");
}

TEST(PlayerArrivalTest, TheScoreAndHeroWindowsAndTheSeatRecordGetNameAndAvatar) {
  FreshTable f;
  protocol::PlayerArrival a = Arrival(4, 16);
  a.record.code = "w10";
  table::HandlePlayerArrival(f.s.c, protocol::ReadPlayerArrival(protocol::MakePlayerArrivalFrame(a)));
  table::ScoreForm& score = f.s.c.table().Score().Get();
  table::HeroForm& hero = f.s.c.table().Hero().Get();
  EXPECT_EQ(score.ID[2].Caption.value(), QStringLiteral("玩家"));
  EXPECT_EQ(hero.ID[2].Caption.value(), QStringLiteral("玩家"));
  // The code w10 becomes avatar index 19, and the picture is 240 plus that index, so 259 in both
  // windows. The index is also kept as text in the seat's score record.
  EXPECT_EQ(score.Tou[2].Tag.value(), "19");
  EXPECT_TRUE(f.s.ShowsPicture(score.Tou[2], 259));
  EXPECT_TRUE(f.s.ShowsPicture(hero.Tou[2], 259));
  EXPECT_EQ(f.t.ScoreSeats[2].name, platform::text::EncodeGbk("玩家"));
  EXPECT_EQ(f.t.ScoreSeats[2].PicIndex, "19");
  EXPECT_FALSE(score.Visible) << "the windows are filled, not shown";
  EXPECT_FALSE(hero.Visible);
}

// Byte 255 and the command-line switch decide whether the plug-in may start; a started plug-in is
// told of each player with gold and shut down when it refuses one.
TEST(PlayerArrivalTest, ThePluginStartsOrIsMarkedUnavailable) {
  struct Case {
    bool allowed;
    int enabled;
    bool loggedIn;
    int stateBefore;
    int stateAfter;
  };
  const Case kCases[] = {
      {true, 1, true, 0, -1},   // no plug-in file in this build: unavailable
      {true, 1, false, 0, 0},   // not logged in: nothing starts
      {true, 0, true, 0, -1},   // the switch is off
      {false, 1, true, 2, -1},  // byte 255 makes a running plug-in unavailable
      {true, 1, true, -1, -1},  // once unavailable, left alone
  };
  for (const Case& k : kCases) {
    FreshTable f;
    f.s.c.data.loggedIn = k.loggedIn;
    f.s.c.props().state.Prop_Enabled = k.enabled;
    // In this state 0 means not started and -1 unavailable, while 1 and 2 are used for a plug-in
    // that is already running.
    f.s.c.props().state.Prop_State = k.stateBefore;
    protocol::PlayerArrival a = Arrival(4, 8);
    a.propsAllowed = k.allowed;
    table::HandlePlayerArrival(f.s.c, protocol::ReadPlayerArrival(protocol::MakePlayerArrivalFrame(a)));
    EXPECT_EQ(f.s.c.props().state.Prop_State, k.stateAfter)
        << k.allowed << k.enabled << k.loggedIn << k.stateBefore;
  }

  for (const bool accepted : {true, false}) {
    FreshTable f;
    auto plugin = std::make_unique<MockPropsPlugin>();
    EXPECT_CALL(*plugin, ClearUser(1));
    EXPECT_CALL(*plugin, SetUserinfo(platform::text::EncodeGbk("玩家"), "u8", 8, 1, true, 1,
                                     platform::text::EncodeGbk("新手"), 2))
        .WillOnce(::testing::Return(accepted));
    // A refusal must shut the plug-in down exactly once and mark it unavailable; after an
    // acceptance the call may not happen at all.
    EXPECT_CALL(*plugin, InitExit(0)).Times(accepted ? 0 : 1);
    // The expectations are set before this line, because the pointer is empty once the client has
    // taken the plug-in over.
    f.s.c.setPropsPlugin(std::move(plugin));
    f.s.c.props().state.Prop_Enabled = 1;
    f.s.c.props().state.Prop_State = 1;
    protocol::PlayerArrival a = Arrival(4, 8);
    a.propsAllowed = true;
    a.record.level = 3;
    table::HandlePlayerArrival(f.s.c, protocol::ReadPlayerArrival(protocol::MakePlayerArrivalFrame(a)));
    EXPECT_EQ(f.s.c.props().state.Prop_State, accepted ? 1 : -1);
  }
}

// A seat taken by another player is first forgotten by the plug-in and only then told of the new
// player, or the plug-in would drop what it just heard; the own seat is never forgotten.
TEST(PlayerArrivalTest, ThePluginForgetsAnotherSeatBeforeItHearsOfItsNewPlayer) {
  using ::testing::_;
  struct Case {
    std::uint8_t seat;
    int position;
  };
  const Case kCases[] = {{8, 1}, {2, 4}, {4, 0}};
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.position);
    FreshTable f;
    auto plugin = std::make_unique<MockPropsPlugin>();
    {
      ::testing::InSequence order;
      // Position 0 is the own seat, for which the call is expected zero times. For the others, the
      // sequence fails the case if the new player is reported before the old one is cleared.
      EXPECT_CALL(*plugin, ClearUser(k.position)).Times(k.position == 0 ? 0 : 1);
      EXPECT_CALL(*plugin, SetUserinfo(_, _, _, k.position, _, _, _, _)).WillOnce(::testing::Return(true));
    }
    f.s.c.setPropsPlugin(std::move(plugin));
    f.s.c.props().state.Prop_Enabled = 1;
    f.s.c.props().state.Prop_State = 1;
    protocol::PlayerArrival a = Arrival(4, k.seat);
    a.propsAllowed = true;
    table::HandlePlayerArrival(f.s.c, protocol::ReadPlayerArrival(protocol::MakePlayerArrivalFrame(a)));
  }
}

// The scene's seating step goes through the arrival handler: what a chat or stakes test gives lands
// in the seat's record and on the table.
TEST(PlayerArrivalTest, TheScenesSeatingStepFillsTheSeatsRecord) {
  struct Case {
    std::uint8_t seat;
    Scene::SeatedPlayer player;
    int position;
  };
  const Case kCases[] = {{8, {"小红", 2500, "27", "30", 0, 2}, 1}, {2, {"bob", 70, "12", "ab", 1, 3}, 4}};
  Scene s;
  Scene::SeatBesideHall(s.c, s.p.hallLink, "me");
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.player.nickname);
    // Stops the case on a wrong position, since the value is used as an index in the lines below.
    ASSERT_EQ(s.SeatPlayer(k.seat, k.player), k.position);
    const protocol::UserRecord& r = s.c.table().state.Detail[k.position];
    EXPECT_EQ(r.username, platform::text::EncodeGbk(k.player.nickname));
    EXPECT_EQ(r.gold, k.player.gold);
    EXPECT_EQ(r.voiceSet, k.player.voiceSet);
    EXPECT_EQ(r.voiceVariant, k.player.voiceVariant);
    EXPECT_EQ(r.sex, k.player.sex);
    EXPECT_EQ(r.voiceNo, k.player.voiceNo);
    // The seating step makes up the uid itself, the letter p followed by the seat bit, so p8 sits
    // at position 1.
    EXPECT_EQ(s.c.table().state.Seats[k.position].name, "p" + std::to_string(k.seat));
    EXPECT_EQ(s.c.table().seats().Cash[k.position].Caption.value(),
              QString::number(k.player.gold) + QStringLiteral("金币"));
  }
}

}  // namespace
