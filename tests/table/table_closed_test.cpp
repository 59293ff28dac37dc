/*
 * Feeds the server's table-closed message to HandleTableClosed and checks how the player is taken
 * off the table. The handler shows the notice, waits, leaves the game and tells the server, and it
 * opens the scoreboard unless the boss key is active. Two pieces of work may still be open at that
 * moment: a props settlement, which delays the plugin's exit, and a pending score sheet, which
 * must not survive into the next table.
 */
#include <gtest/gtest.h>

#include "app/other_exit_form.h"
#include "platform/hall/hall_messages.h"
#include "platform/text/gbk_codec.h"
#include "props/props.h"
#include "protocol/session_messages.h"
#include "protocol/table_messages.h"
#include "rewards/rewards.h"
#include "session/hall_link.h"
#include "support/mock_props_plugin.h"
#include "support/seat_fixture.h"
#include "table/settlement/hero_window.h"
#include "table/settlement/score_window.h"
#include "table/table.h"
#include "table/handlers/table_notices.h"

namespace table {
namespace {

using ::testing::_;

TEST(TableClosed, ShowsTheNoticeAndLeavesTheTable) {
  SeatedTable s;
  s.Connect();
  s.c.table().state.inGame = true;
  s.c.mainForm().TimerBong.Enabled = true;
  // Read before the call, because the handler itself spends the waiting time on this clock.
  const std::uint32_t before = s.p.clock.Ticks();
  HandleTableClosed(s.c, protocol::ReadTableClosed(
                             protocol::MakeTableClosedFrame({platform::text::EncodeGbk("本桌已关闭<b>")})));
  EXPECT_GE(s.p.clock.Ticks() - before, 2000u) << "the notice waits 2 s";
  app::OtherExitForm& dialog = s.c.frmOtherExit().Get();
  // The text carries a tag on purpose: the caption must hold it letter for letter.
  EXPECT_EQ(dialog.Label1.Caption.value(), QStringLiteral("本桌已关闭<b>"));
  EXPECT_TRUE(dialog.Visible);
  EXPECT_FALSE(s.c.table().state.inGame);
  EXPECT_FALSE(s.c.mainForm().TimerBong.Enabled);
  const std::vector<protocol::CommandFrame> sent = s.SentFrames();
  ASSERT_FALSE(sent.empty());
  // The last frame is checked, so nothing may be sent after the leave command.
  EXPECT_TRUE(protocol::IsLeaveFrame(sent.back())) << "the server is told";
}

TEST(TableClosed, ShowsTheScoreboardUnlessTheBossKeyHidesTheTable) {
  for (const bool bossKey : {false, true}) {
    SeatedTable s;
    s.c.window.bossKeyActive = bossKey;
    HandleTableClosed(s.c, protocol::ReadTableClosed(protocol::MakeTableClosedFrame({})));
    // IfLoaded gives null for a window that was not loaded, which counts as not shown here.
    HeroForm* hero = s.c.table().Hero().IfLoaded();
    EXPECT_EQ(hero != nullptr && hero->Visible, !bossKey);
  }
}

TEST(TableClosed, AHeldSettlementKeepsThePluginUntilItHasRun) {
  for (int settleState : {0, 1}) {
    SeatedTable s;
    auto plugin = std::make_unique<MockPropsPlugin>();
    // The expectation has to be set before the move below, since the client owns the plugin from
    // then on. With settle state 1 the exit is only noted in Prop_ExitRequested, with 0 it is
    // called at once.
    EXPECT_CALL(*plugin, InitExit(0)).Times(settleState == 1 ? 0 : 1);
    s.c.setPropsPlugin(std::move(plugin));
    s.c.props().state.Prop_State = 2;
    s.c.props().state.Prop_SettleState = settleState;
    HandleTableClosed(s.c, protocol::ReadTableClosed(protocol::MakeTableClosedFrame({})));
    EXPECT_EQ(s.c.props().state.Prop_ExitRequested, settleState == 1);
    EXPECT_TRUE(s.c.frmOtherExit().Get().Label1.Caption.value().isEmpty()) << "an empty notice";
  }
}

// The hand before the close left its score sheet pending; the player leaves through the notice and
// the hall connects again: the next table opens no sheet of the table left.
TEST(TableClosed, AScoreSheetPendingAtTheCloseStaysShutAtTheNextTable) {
  SeatedTable s;
  s.SitAtRunningTable();
  s.c.rewards().state.resultShowPending = true;
  // The pending sheet is timed from now, so the 100 ticks after the reconnect give a leftover one
  // the chance to open.
  s.c.rewards().state.resultShowTick = s.p.clock.Ticks();
  HandleTableClosed(s.c, protocol::ReadTableClosed(protocol::MakeTableClosedFrame({})));
  app::frmOtherExit::imgOK_Click(s.c);
  s.Deliver(platform::kHallConnect);
  s.Tick(100);
  // Loaded is asked first, so Get is not reached for a window that does not exist.
  EXPECT_FALSE(s.c.table().Score().Loaded() && s.c.table().Score().Get().Visible);
  EXPECT_FALSE(s.c.rewards().state.resultShowPending);
}

}  // namespace
}  // namespace table
