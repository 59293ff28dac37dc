/*
 * Seats five players by writing the table's state and labels directly, without arrival frames.
 * Names, seat bits and details are indexed by screen position, with the own seat at 0. SeatBitAt
 * turns a position into the bit that Notice can carry in a command frame.
 */
#include "support/seat_fixture.h"

#include "match/match.h"
#include "match/match_controls.h"
#include "protocol/seat_messages.h"
#include "resources/seat_bits.h"
#include "table/seat_controls.h"
#include "table/table.h"

namespace {

template <class Array>
void LoadSeatElements(Array& array) {
  for (int i = 0; i < table::kSeatCount; ++i) {
    // Elements the form already holds are kept and the missing ones loaded, so the constructor can
    // index every seat.
    if (!array.Exists(i)) array.Load(i);
  }
}

}  // namespace

SeatedTable::SeatedTable() {
  mainwindow::MainForm& form = c.mainForm();
  LoadSeatElements(c.table().seats().Tou);
  LoadSeatElements(c.table().seats().Nid);
  LoadSeatElements(c.table().seats().Cash);
  LoadSeatElements(c.table().seats().Level);
  LoadSeatElements(c.table().seats().OK);
  LoadSeatElements(c.table().seats().img_vip);
  LoadSeatElements(c.match().controls().lbl_score);
  LoadSeatElements(c.match().controls().lbl_sort);
  for (int p = 0; p < table::kSeatCount; ++p) {
    const std::string n = std::to_string(p);
    c.table().state.Seats[p].name = "p" + n;
    c.table().state.Seats[p].SeatBit = SeatBitAt(p);
    c.table().state.SeatNames[p] = "p" + n;
    c.table().state.Detail[p].uid = "p" + n;
    c.table().state.Detail[p].username = "nick" + n;
    c.table().state.Detail[p].gold = 1000;
    c.table().state.Detail[p].vip = 2;
    c.table().seats().Nid[p].Caption = QString::fromStdString("[tag] nick" + n);
    c.table().seats().Cash[p].Caption = QStringLiteral("1000金币");
    c.table().seats().Level[p].Caption = QStringLiteral("title");
    c.table().seats().img_vip[p].Visible = true;
    c.table().state.VipBadgeFrame[p] = 1;
  }
  // Positions 1 and 4 are the own seat's neighbours, one step either way round the five.
  form.bars.name1.Caption = QStringLiteral("nick1");
  form.bars.name2.Caption = QStringLiteral("nick4");
  c.table().state.playerCount = 5;
}

std::uint8_t SeatedTable::SeatBitAt(int p) {
  // The own bit 4 has index 2, so positions 0 to 4 give the bits 4, 8, 16, 1 and 2; position 3
  // wraps round as (2 + 3) % 5 = 0.
  return static_cast<std::uint8_t>(1 << ((resources::SeatBitToIndex(kOwnSeatBit) + p) % table::kSeatCount));
}

protocol::CommandFrame SeatedTable::Notice(std::uint8_t kind, std::uint8_t seatBits, std::uint8_t byte11) {
  protocol::CommandFrame frame;
  // Byte 3 holds the command number, and bytes not set here keep the frame's defaults.
  frame.setU8(3, 16);
  frame.setU8(6, seatBits);
  frame.setU8(11, byte11);
  frame.setU8(15, kind);
  return frame;
}
