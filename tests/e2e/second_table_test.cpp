// Two tables at one tolvek-server: the client in this process and a second real table program
// started by a hall of its own, in a runtime folder of its own. The second logs in during the first
// hand, takes a robot's seat from the next one, and both are dealt that hand.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "hand_moves.h"
#include "loopback_table.h"
#include "program_lines.h"
#include "second_table.h"
#include "support/goods_catalog_folder.h"
#include "table/table.h"
#include "table_player.h"

namespace {

using ::testing::IsEmpty;

bool Seated(const Client& c, const std::string& name) {
  return SeatPositionOf(c, name) >= 0;
}

TEST(SecondTableOnLoopback, TakesARobotsSeatFromTheNextHandAndBothAreDealt) {
  LoopbackTable table;
  ASSERT_TRUE(table.Start({"--seed", "1", "--deal-at-login", "--turn-seconds", "4", "--think-ms", "20",
                           "--wait-for-client"}));
  app::Program& c = table.client();
  TablePlayer player(c);

  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  ProgramLines secondHall(SecondTableEnvironment(runtime));
  secondHall.Start(TOLVEK_HALL_PROGRAM, {"--user", "second", "--server-port", table.serverPort(), "--site", "2", "--base-folder",
                                        QString::fromStdString(GoodsCatalogFolder(2))});
  ASSERT_TRUE(table.WaitFor([&] { return table.server().StartingWith("client frame 18").size() == 2; },
                            "the second table's login"));
  EXPECT_FALSE(Seated(c, "second")) << "the robot plays on until the hand ends";

  PlayHand(table, player, false);
  if (HasFailure()) return;
  ASSERT_TRUE(table.WaitFor([&] { return Seated(c, "second"); }, "the second table in its seat"));

  // The second table counts as ready (the deal comes with the login); the next hand waits for ours.
  ASSERT_TRUE(player.PressStart()) << "the start button took no click";
  EXPECT_TRUE(table.WaitFor([&] { return c.table().state.inGame; }, "our deal"));
  EXPECT_TRUE(table.WaitFor([&] { return secondHall.Printed("received 0x467 0x0 0x0"); },
                            "the second table's deal, told to its hall"));
  EXPECT_THAT(table.IllegalFrames(), IsEmpty());

  secondHall.Write("quit");
  secondHall.Finish(LoopbackTable::kWaitMs);
}

}  // namespace
