// The props plug-in on loopback: the server lets it run and announces the hand's prop results, the
// client loads the test plug-in from its program folder, and the hand ends in the treasure-box stage
// before its settlement.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "hand_moves.h"
#include "loopback_table.h"
#include "props/props.h"
#include "support/props_plugin_install.h"
#include "table/table.h"
#include "table_player.h"

namespace {

TEST(PropsOnLoopback, AHandEndsInTheTreasureBoxStageThenTheSettlement) {
  QTemporaryDir folder;
  const std::filesystem::path programFolder = folder.path().toStdString();
  const std::filesystem::path log = programFolder / "calls.log";
  InstallPropsPlugin(TEST_PROPS_PLUGIN_FILE, programFolder, "boxes\neffect 50 4\nresult 0 30 我",
                     std::filesystem::perms(0755), log);
  LoopbackTable table;
  table.programFolder = programFolder.string();
  ASSERT_TRUE(table.Start({"--seed", "1", "--turn-seconds", "4", "--think-ms", "20", "--wait-for-client",
                           "--props-allowed", "--prop-scores"},
                          {"--props", "1"}));
  app::Program& c = table.client();
  ASSERT_TRUE(table.WaitFor([&] { return c.props().state.Prop_State == 2; }, "the plug-in with boxes"));
  EXPECT_TRUE(c.props().state.Prop_Ready);

  TablePlayer player(c);
  ASSERT_TRUE(player.PressStart()) << "the start button took no click";
  const int settledBefore = c.table().state.roundNum;
  PlayHand(table, player, false);
  if (HasFailure()) return;
  ASSERT_TRUE(table.WaitFor([&] { return c.table().state.roundNum == settledBefore + 1; }, "the settlement"));
  // The stage came first: the own box was opened, with the plug-in's effect started and ended.
  EXPECT_GE(c.props().state.Prop_BoxChoice[0], 0) << "the own box opened";
  std::ifstream calls(log);
  const std::string logged{std::istreambuf_iterator<char>(calls), {}};
  // The main loop keeps polling between the plug-in's calls.
  EXPECT_THAT(logged, ::testing::ContainsRegex("ShowGif 1\n(CheckSendBuff\n)*ShowGif 1\n(CheckSendBuff\n)*initshownext false"));
  EXPECT_THAT(table.IllegalFrames(), ::testing::IsEmpty());
  ::unsetenv(kPropsScriptVariable);
}

}  // namespace
