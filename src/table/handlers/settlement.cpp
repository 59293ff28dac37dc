/*
 * Takes a settlement part through one path: the clock and countdown stop, the Score window's State
 * entries and the settle text are renewed, and HandleRoundSettlement runs unless the events object
 * holds the frame back. The table animation is separate and shares only the table state.
 */
#include "table/handlers/settlement.h"

#include "client/client.h"
#include "table/animation_controls.h"
#include "table/player/play_controls.h"
#include "platform/text/gbk_text.h"
#include "protocol/settlement_messages.h"
#include "protocol/table_messages.h"
#include "table/settlement/round_settlement.h"
#include "table/settlement/score_window.h"
#include "table/table.h"
#include "table/display/table_animations.h"

namespace table {
void HandleSettlementPart(Client& c, const protocol::CommandFrame& frame) {
  // A part of a hand already settled changes nothing, not even what waits for the settlement.
  if (c.table().state.settlementParts.Settled()) return;
  const protocol::SettlementPart part = protocol::ReadSettlementPart(frame);
  c.HoldFramesForSettlement();

  c.table().play().Time_Img.Visible = false;
  c.table().play().Number.Visible = false;
  c.table().state.playCountdownOn = false;
  c.table().events().HandStopped();

  ScoreForm& score = c.table().Score().Get();
  for (int i = 0; i < 2 * kSeatCount; ++i) score.State[i].Clear();
  c.table().state.settleText = platform::text::GbkText(part.partTextGbk);

  // The && asks SettlementHeld only about the part that completes the set; a part that leaves it
  // incomplete goes straight to HandleRoundSettlement.
  const bool held =
      c.table().state.settlementParts.CompletesWith(part) && c.table().events().SettlementHeld(frame);
  if (!held) HandleRoundSettlement(c, frame);
  c.table().events().SettlementPartHandled();

  // The count drops to 0 whether the part was settled or held.
  c.table().state.playerCount = 0;
  c.table().events().SettlementPartDone();
}

void HandleTableAnimation(Client& c, const protocol::TableAnimation& animation) {
  if (animation.starts()) StartLotteryAnimation(c.table().animations(), c.table().state);
}

}  // namespace table
