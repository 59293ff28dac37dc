#include "table/player_arrival.h"

#include <gtest/gtest.h>

#include "platform/text/gbk_codec.h"
#include "protocol/seat_messages.h"
#include "support/hand_frames.h"
#include "support/scene.h"

namespace {

// A client that has not yet learnt its own seat.
struct FreshTable {
  FreshTable() {
    Scene::SeatBesideHall(s.c, s.p.hallLink, "me");
    s.c.table.Seats[0].SeatBit = 0;
  }
  Scene s;
  table::TableState& t = s.c.table;
  table::SeatControls& seats = s.c.mainForm().seats;
};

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
  table::HandlePlayerArrival(f.s.c, protocol::MakePlayerArrivalFrame(Arrival(4, 16)));
  EXPECT_EQ(f.t.Seats[0].SeatBit, 4);
  EXPECT_EQ(f.t.Seats[2].name, "u16");
  EXPECT_EQ(f.t.Seats[2].SeatBit, 16);
  // A later own seat byte changes nothing.
  struct Case {
    std::uint8_t seat;
    int position;
  };
  const Case kCases[] = {{4, 0}, {8, 1}, {1, 3}, {2, 4}, {16 | 0x80, 2}};
  for (const Case& k : kCases) {
    table::HandlePlayerArrival(f.s.c, protocol::MakePlayerArrivalFrame(Arrival(8, k.seat)));
    EXPECT_EQ(f.t.Seats[0].SeatBit, 4);
    EXPECT_EQ(f.t.Seats[k.position].name, "u" + std::to_string(k.seat)) << int(k.seat);
  }
}

TEST(PlayerArrivalTest, TheSeatShowsNameTagGoldLevelAvatarAndBadge) {
  FreshTable f;
  table::HandlePlayerArrival(f.s.c, protocol::MakePlayerArrivalFrame(Arrival(4, 8)));
  EXPECT_EQ(f.seats.Nid[1].Caption.value(), QStringLiteral("[新手] 玩家"));
  EXPECT_EQ(f.seats.Nid[1].ForeColor.value(), forms::RGB(2, 101, 237));
  EXPECT_EQ(f.seats.Cash[1].Caption.value(), QStringLiteral("25000金币"));
  EXPECT_EQ(f.seats.Level[1].Caption.value(), QStringLiteral("农民"));
  EXPECT_EQ(f.s.c.mainForm().bars.name1.Caption.value(), QStringLiteral("玩家"));
  EXPECT_TRUE(f.s.ShowsPicture(f.seats.Tou[1], 242));
  EXPECT_TRUE(f.s.ShowsPicture(f.seats.OK[1], 281));
  EXPECT_TRUE(f.s.ShowsPicture(f.s.c.mainForm().rewards.img_vip[1], 1040));
  EXPECT_TRUE(f.t.vipBadgeAnimOn);
}

TEST(PlayerArrivalTest, ServerTextsStayPlainAndOddCodesGiveTheDefaultAvatar) {
  FreshTable f;
  protocol::PlayerArrival a = Arrival(4, 8);
  a.record.username = "<b>x</b>";
  a.record.code = "m?";
  a.record.vip = 9;
  table::HandlePlayerArrival(f.s.c, protocol::MakePlayerArrivalFrame(a));
  EXPECT_EQ(f.seats.Nid[1].label()->textFormat(), Qt::PlainText);
  EXPECT_EQ(f.seats.Nid[1].Caption.value(), QStringLiteral("[新手] <b>x</b>"));
  EXPECT_TRUE(f.s.ShowsPicture(f.seats.Tou[1], 240));
  EXPECT_FALSE(f.s.c.mainForm().rewards.img_vip[1].Visible);
}

TEST(PlayerArrivalTest, TheFifthPlayerAnnouncesTheHandAndTheWealthShowsTheLeastMultiple) {
  FreshTable f;
  const std::int32_t multiples[] = {200, 0, 500, 100, 300};
  const std::uint8_t seatsInOrder[] = {4, 8, 16, 1, 2};
  for (int i = 0; i < 5; ++i) {
    protocol::PlayerArrival a = Arrival(4, seatsInOrder[i]);
    a.wealthMultiple = multiples[i];
    table::HandlePlayerArrival(f.s.c, protocol::MakePlayerArrivalFrame(a));
  }
  EXPECT_EQ(f.t.playerCount, 5);
  EXPECT_TRUE(f.t.tableResetDone);
  EXPECT_EQ(f.s.Sysmsg(0), std::vector<QString>{QStringLiteral("游戏将在15秒内开始")});
  table::PlayControls& play = f.s.c.mainForm().play;
  EXPECT_EQ(play.lbwealth.Caption.value(), "100");
  EXPECT_TRUE(play.lbwealth.Visible);
  EXPECT_EQ(play.lbwealth.FontSize.value(), 13);
  EXPECT_NEAR(play.lbwealth.Left, 990, 0.01);

  // Byte 6 = 0 leaves the wealth display alone.
  protocol::PlayerArrival late = Arrival(0, 8);
  late.wealthMultiple = 5;
  table::HandlePlayerArrival(f.s.c, protocol::MakePlayerArrivalFrame(late));
  EXPECT_EQ(play.lbwealth.Caption.value(), "100");
}

TEST(PlayerArrivalTest, TheFifthArrivalSinceTheLastResetAssignsTheVoices) {
  FreshTable f;
  f.t.tableResetDone = true;
  const std::uint8_t seatsInOrder[] = {4, 8, 16, 1, 2};
  for (const std::uint8_t seat : seatsInOrder) {
    protocol::PlayerArrival a = Arrival(4, seat);
    a.record.voiceSet = "ab";
    table::HandlePlayerArrival(f.s.c, protocol::MakePlayerArrivalFrame(a));
  }
  EXPECT_EQ(f.t.seatEventCount, 6);
  for (const protocol::UserRecord& r : f.s.c.data.Detail) EXPECT_EQ(r.voiceSet, "27");
}

}  // namespace
