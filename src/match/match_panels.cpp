/*
 * Builds the controls of both tournament panels and places each in its container; positions, texts
 * and pictures are not set here.
 */
#include "match/match_panels.h"

#include "match/match_controls.h"

namespace match {

// Members are built in the order the struct declares them, so LMatchShow must stay declared before
// LblInfoLMatch, which takes it as its container. LblshowPage spans both panels and picks its
// container by index.
MatchPanels::MatchPanels(MatchControls& m)
    : ImgMatchListName{m.Pic_matchDetail},
      ImgMatch{m.Pic_matchDetail, 0, 0},
      LblMathName{m.Pic_matchDetail, 0, 0},
      LblMathStart{m.Pic_matchDetail, 0, 0},
      LblMathLeft{m.Pic_matchDetail, 0, 0},
      LblMathNum{m.Pic_matchDetail, 0, 0},
      LMatchShow{m.Pic_matchDetail},
      LblInfoLMatch{LMatchShow, 0, 0},
      LblServerTime{m.Pic_matchDetail},
      LblShowName{m.Pic_matchDetail},
      LblShowTip{m.Pic_matchDetail, 0, 0},
      LblShowInfo{m.Pic_matchDetail, 0, 0},
      LblNote{m.Pic_matchDetail},
      LblPrizeTip{m.Pic_matchDetail},
      LblPrizeInfo{m.Pic_matchDetail, 0, 0},
      LblShowLeftTime{m.Pic_matchDetail},
      ImgSign{m.Pic_matchDetail},
      ImgShowSign{m.Pic_matchDetail},
      LblshowPage{[&m](int index) -> forms::Container& { return index == 0 ? m.Pic_matchDetail : m.Pic_sortDetail; },
                  0, 1},
      ListSort{m.Pic_sortDetail},
      LblSortInfo{m.Pic_sortDetail, 0, 4},
      LblSortTime{m.Pic_sortDetail} {}

}  // namespace match
