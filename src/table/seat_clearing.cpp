/*
 * Empties what the table and the result windows show of a seat, and resets its user record.
 */
#include "table/seat_clearing.h"

#include <QPixmap>

#include "app/client.h"
#include "table/hero_window.h"
#include "table/score_window.h"

namespace table {

void ClearArrivalFields(protocol::UserRecord& record) {
  // The kept fields move into a fresh record that replaces the old one, so a field not copied here
  // falls back to its default, including one added to the record later.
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

void ClearResultSeat(Client& c, int i) {
  if (HeroForm* hero = c.Hero().IfLoaded()) {
    hero->Tou[i].Picture = QPixmap();
    hero->ID[i].Caption = QString();
  }
  if (ScoreForm* score = c.Score().IfLoaded()) {
    score->Tou[i].Picture = QPixmap();
    score->ID[i].Caption = QString();
  }
}

}  // namespace table
