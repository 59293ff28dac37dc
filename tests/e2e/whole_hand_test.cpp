// A whole hand on loopback: tolvek-server with its robots, tolvek-hall, and the client in this
// process; the player's moves go through the controls' input events, and the server checks every
// frame the client sends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QString>

#include "hand_moves.h"
#include "loopback_table.h"
#include "table/display/refused_play_notice.h"
#include "table/table.h"
#include "table_player.h"

namespace {

using ::testing::IsEmpty;

constexpr std::uint8_t kTurnSeconds = 4;

TEST(WholeHandOnLoopback, ThePlayerPlaysAHandThroughTheControlsAndEveryFrameIsLegal) {
  LoopbackTable table;
  const QString seed = QString::number(SeedWithClientLandlord(kTurnSeconds));
  ASSERT_TRUE(table.Start({"--seed", seed, "--turn-seconds", QString::number(kTurnSeconds), "--think-ms",
                           "20", "--wait-for-client"}));
  TablePlayer player(table.client());
  ASSERT_TRUE(player.PressStart()) << "the start button took no click";
  const HandMoves moves = PlayHand(table, player, false);
  if (HasFailure()) return;

  EXPECT_EQ(moves.showHandAnswers, 1);
  EXPECT_EQ(moves.calledCards, 1);
  EXPECT_EQ(moves.turnsRunOut, 1);
  EXPECT_GT(moves.leadsByMouse + moves.hintedPlays, 0);
  EXPECT_FALSE(table.client().table().ChuPai().IfLoaded() && table.client().table().ChuPai().Get().Visible)
      << "no play was refused";
  EXPECT_THAT(table.IllegalFrames(), IsEmpty());
  // The ready, the show-hand answer, the called card and the plays reached the server.
  for (const char* code : {"16", "3", "4", "7"}) {
    EXPECT_TRUE(table.server().Printed(std::string("client frame ") + code)) << code;
  }
}

}  // namespace
