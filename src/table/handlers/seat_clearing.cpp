/*
 * Empties what a seat position shows or remembers, in separate layers: the player record, the
 * seat's controls, the speech bubbles and the result windows. ClearSeatDisplay builds on
 * ClearSeatLabels, but it touches neither the record nor the Hero and Score windows, so a caller
 * that wants those emptied as well calls their functions too.
 */
#include "table/handlers/seat_clearing.h"

#include <QPixmap>

#include "client/client.h"
#include "table/control_arrays.h"
#include "table/seat_controls.h"
#include "table/settlement/hero_window.h"
#include "table/settlement/score_window.h"
#include "table/table.h"
#include "ui/table_bars.h"

namespace table {
namespace {

constexpr int kLeftBarPosition = 1;   // name1 shows its nickname
constexpr int kRightBarPosition = 4;  // name2 shows its nickname

}  // namespace

void ClearArrivalFields(protocol::UserRecord& record) {
  // Whatever is not copied into kept falls back to its default, so a field added to UserRecord is
  // cleared here unless it is copied too.
  protocol::UserRecord kept;
  kept.uid = record.uid;
  kept.nameTag = record.nameTag;
  kept.voiceSet = record.voiceSet;
  kept.voiceVariant = record.voiceVariant;
  kept.voiceNo = record.voiceNo;
  kept.seatValue = record.seatValue;
  record = kept;
}

void ClearSeatLabels(SeatControls& seats, int i) {
  seats.OK[i].Visible = false;
  seats.Tou[i].Picture = QPixmap();
  seats.Nid[i].Caption = QString();
  seats.Cash[i].Caption = QString();
  seats.Level[i].Caption = QString();
}

void ClearSeatDisplay(Client& c, int i) {
  ClearSeatLabels(c.table().seats(), i);
  c.table().events().SeatCleared(i);
  c.table().seats().img_vip[i].Visible = false;
  // Tick and frame restart with the badge hidden, so a later badge at this position does not begin
  // in mid-animation.
  c.table().state.VipBadgeTicks[i] = 0;
  c.table().state.VipBadgeFrame[i] = 0;
  if (i == kLeftBarPosition) c.table().bars().name1.Caption = QString();
  if (i == kRightBarPosition) c.table().bars().name2.Caption = QString();
}

void HideSpeechBubbles(SeatControls& seats) {
  ForEachElement(seats.Speak, 1, 4, [](forms::Image& bubble) { bubble.Visible = false; });
}

void ClearResultSeat(Client& c, int i) {
  if (HeroForm* hero = c.table().Hero().IfLoaded()) {
    hero->Tou[i].Picture = QPixmap();
    hero->ID[i].Caption = QString();
  }
  if (ScoreForm* score = c.table().Score().IfLoaded()) {
    score->Tou[i].Picture = QPixmap();
    score->ID[i].Caption = QString();
  }
}

}  // namespace table
