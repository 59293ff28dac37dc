/*
 * Adds a seat's score and rank labels, loading each array element before its properties are set,
 * and blanks the three match info lines.
 */
#include "match/seat_score_labels.h"

namespace match {

void CreateSeatScoreLabels(MatchControls& m, int seat, ui::LayoutScale s) {
  for (forms::ControlArray<forms::Label>* labels : {&m.lbl_score, &m.lbl_sort}) {
    labels->Load(seat);
    (*labels)[seat].Visible = true;
    if (s.Small()) (*labels)[seat].FontSize = 8;
  }
}

void ClearMatchInfo(MatchControls& m) {
  for (int i = 0; i <= 2; ++i) m.lbl_matchinfo[i].Caption = QString();
}

}  // namespace match
