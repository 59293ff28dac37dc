#pragma once

#include "match/match_controls.h"
#include "ui/layout_scale.h"

namespace match {

// Creates the tournament score and rank labels of one seat 1..4 on their template's spot, in the
// small font on the small layout.
void CreateSeatScoreLabels(MatchControls& m, int seat, ui::LayoutScale s);
// The tournament info lines empty.
void ClearMatchInfo(MatchControls& m);

}  // namespace match
