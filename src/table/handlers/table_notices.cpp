/*
 * Handles two table notices, the closing of the table and a seat's ready mark. The ready marks on
 * screen are themselves the record of who is ready: ShowReadyMark sets them and OthersAllMarked
 * reads them back, so hiding a mark also withdraws that seat's readiness.
 */
#include "table/handlers/table_notices.h"

#include "client/client.h"
#include "platform/text/gbk_text.h"
#include "resources/waits.h"
#include "table/seat_controls.h"
#include "table/settlement/hero_window.h"
#include "table/handlers/seat_positions.h"
#include "table/table.h"
#include "table/table_reset.h"

namespace table {
namespace {

constexpr float kClosedWaitSeconds = 2;

}  // namespace

void HandleTableClosed(Client& c, const protocol::TableClosed& closed) {
  c.table().state.inGame = false;
  if (!c.window.bossKeyActive) c.table().Hero().Get().Show();
  resources::SleepSeconds(c.platform().clock, kClosedWaitSeconds);
  c.table().events().TableLeft();
  // The reason is set before the exit notice is shown, and the seats are reset last.
  c.SetOtherExitReason(platform::text::GbkText(closed.noticeGbk));
  c.ShowOtherExitOverTable();
  c.ResetSeatsAndLeave();
}

void HandleReadyMark(Client& c, const protocol::ReadyMark& mark) {
  SeatControls& seats = c.table().seats();
  ShowReadyMark(c.table().state, seats, mark);
  // Checked after the mark is shown, so the notice that completes positions 1 to 4 triggers the
  // reset itself. Once a hand is dealt, marks no longer reset the table.
  if (OthersAllMarked(seats) && !c.table().state.handDealt) {
    ResetTableForNewRound(c);
    ResetSeatRecords2(c);
    c.table().state.tableResetDone = true;
  }
}

void ShowReadyMark(const TableState& t, SeatControls& seats, const protocol::ReadyMark& mark) {
  if (!mark.ready) return;
  for (int i : PositionsOf(t.Seats, mark.loginName, 0)) {
    // A position that shows no nickname counts as unoccupied and gets no mark.
    if (seats.Nid[i].Caption.value().isEmpty()) continue;
    seats.OK[i].Visible = true;
    seats.OK[i].ZOrder(0);
  }
}

bool OthersAllMarked(const SeatControls& seats) {
  for (int i = 1; i < kSeatCount; ++i) {
    if (!seats.OK[i].Visible) return false;
  }
  return true;
}

}  // namespace table
