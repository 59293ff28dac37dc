#include "table/table_reset.h"

#include "app/client.h"

namespace table {

void ResetSeatRecords(Client& c) {
  for (SeatRecord& seat : c.table.Seats) {
    for (CardEntry& card : seat.Cards) card.ind = -1;
    seat.count = 0;
  }
  c.table.inGame = false;
  c.table.seatEventCount = 0;
}

void ResetTableForNewRound(Client& c) {
  mainwindow::MainForm& form = c.mainForm();
  form.play.Time_Img.Visible = false;
  form.play.Number.Visible = false;
  c.table.settlementParts.Clear();
}

}  // namespace table
