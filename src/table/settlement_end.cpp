/*
 * Puts the table between hands, starts the ready countdown unless the client is watching, and then
 * saves the round record.
 */
#include "table/settlement_end.h"

#include "app/client.h"
#include "table/round_record_file.h"

namespace table {
namespace {

constexpr int kReadySeconds = 15;
constexpr int kReadySecondsUnderBossKey = 1;
constexpr int kSettledPluginState = 2;

}  // namespace

void EndSettledHand(Client& c) {
  c.mainForm().play.AnNiuState[2] = 0;
  c.table.inGame = false;
  c.table.tableResetDone = false;
  c.data.deferLeave = false;
  if (!c.window.watchMode) {
    c.table.readyCountdownOn = true;
    c.table.countdownSecs = c.window.bossKeyActive ? kReadySecondsUnderBossKey : kReadySeconds;
  }
  SaveRoundRecord(c, c.table.roundNum);
  // A requested plug-in exit leaves Prop_SettleState at the value it already has.
  if (!c.props.Prop_ExitRequested) c.props.Prop_SettleState = kSettledPluginState;
}

}  // namespace table
