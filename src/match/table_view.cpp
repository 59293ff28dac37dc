#include "match/table_view.h"

#include "app/client.h"

namespace match {

void ShowMainFormByMatchType(Client& c) {
  mainwindow::MainForm& form = c.mainForm();
  MatchControls& m = form.match;
  m.pic_matchinfo.Visible = false;
  for (int i = 0; i <= 3; ++i) {
    m.lbl_score[i].Visible = false;
    m.lbl_sort[i].Visible = false;
  }
  // The side seats show their gold and level in their name boxes.
  for (int i = 0; i <= 4; ++i) {
    const bool ownLabels = i != 1 && i != 4;
    form.seats.Cash[i].Visible = ownLabels;
    form.seats.Level[i].Visible = ownLabels;
  }
  m.lbl_matchtime.Caption = QString();
  m.lbl_matchtime.Visible = false;
}

}  // namespace match
