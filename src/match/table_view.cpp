#include "match/table_view.h"

#include "client/client.h"
#include "match/match.h"
#include "match/match_controls.h"
#include "table/seat_controls.h"
#include "table/table.h"

namespace match {

void ShowMainFormByMatchType(Client& c) {
  MatchControls& m = c.match().controls();
  m.pic_matchinfo.Visible = false;
  for (int i = 0; i <= 3; ++i) {
    m.lbl_score[i].Visible = false;
    m.lbl_sort[i].Visible = false;
  }
  // The side seats show their gold and level in their name boxes.
  for (int i = 0; i <= 4; ++i) {
    const bool ownLabels = i != 1 && i != 4;
    c.table().seats().Cash[i].Visible = ownLabels;
    c.table().seats().Level[i].Visible = ownLabels;
  }
  m.lbl_matchtime.Caption = QString();
  m.lbl_matchtime.Visible = false;
}

}  // namespace match
