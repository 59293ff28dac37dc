// The way from one hand to the next on loopback: the settlement and its score sheet, the ready by
// the start button and by the ready countdown, a robot leaving and another sitting down, and the
// table closing into the leave.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>

#include "hand_moves.h"
#include "loopback_table.h"
#include "table/settlement/score_window.h"
#include "table/table.h"
#include "table_player.h"

namespace {

using ::testing::IsEmpty;

bool Seated(const Client& c, const std::string& name) {
  return std::any_of(c.table().state.Seats.begin(), c.table().state.Seats.end(),
                     [&](const table::SeatRecord& seat) { return seat.name == name; });
}

TEST(NextHandOnLoopback, SettlesReadiesByButtonThenCountdownSeesARobotChangeAndLeavesTheClosedTable) {
  LoopbackTable table;
  // Seed 1: a robot landlord shows its dealt cards in the first hand, before its seven extra ones.
  ASSERT_TRUE(table.Start({"--seed", "1", "--turn-seconds", "4", "--think-ms", "20", "--wait-for-client",
                           "--robot-leaves-every", "1", "--close-after", "2"}));
  app::Program& c = table.client();
  TablePlayer player(c);

  ASSERT_TRUE(player.PressStart()) << "the start button took no click";
  PlayHand(table, player, true);
  if (HasFailure()) return;
  // The score sheet holds every seat's score lines and final line.
  ASSERT_NE(c.table().Score().IfLoaded(), nullptr);
  for (int list = 0; list < 2 * table::kSeatCount; ++list) {
    EXPECT_GT(c.table().Score().Get().State[list].ListCount(), 0) << list;
  }
  // After the hand robot 6 takes the seat of a robot that left.
  ASSERT_TRUE(table.WaitFor([&] { return Seated(c, "robot6"); }, "the new robot"));

  // No press now: the ready countdown readies the player, and the second hand is dealt.
  PlayHand(table, player, false);
  if (HasFailure()) return;

  // The table closed after the second hand; the client left it.
  ASSERT_TRUE(table.WaitFor([&] { return table.server().Printed("client left"); }, "the leave"));
  EXPECT_EQ(table.server().StartingWith("client frame 16").size(), 3u)
      << "one ready per hand, then the leave";
  EXPECT_THAT(table.IllegalFrames(), IsEmpty());
}

}  // namespace
