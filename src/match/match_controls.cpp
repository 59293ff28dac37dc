/*
 * Builds the tournament controls of the table window and puts them in the state a normal table
 * starts with, where the tournament view is hidden. MatchControls creates the panels before the
 * controls that sit on them, places the first score and rank labels, and resets the button tags.
 */
#include "match/match_controls.h"

namespace match {
namespace {

void DesignSeatLabel(forms::Label& label, double left, double top) {
  label.Move(left, top, 161, 17);
  label.ForeColor = forms::RGB(128, 255, 255);
}

}  // namespace

// Members are built in the order the struct declares them, so a panel must stay declared before
// its children; ListPanel and ClosedPanel hand these panels to the button arrays.
MatchControls::MatchControls(forms::Container& tableSurface)
    : lbl_score{tableSurface, 0, 0},
      lbl_sort{tableSurface, 0, 0},
      pic_matchinfo{tableSurface, forms::kPixelUnits},
      lbl_matchinfo{pic_matchinfo, 0, 2},
      lbl_matchtime{tableSurface},
      ImgOpenMatchBtn{tableSurface},
      ImgShowMatch{tableSurface},
      ImgShowSort{tableSurface},
      Pic_matchDetail{tableSurface, forms::kPixelUnits},
      Pic_sortDetail{tableSurface, forms::kPixelUnits},
      ImgCloseList{[this](int index) -> forms::Container& { return ClosedPanel(index); }, 0, 1},
      ImgUppage{[this](int index) -> forms::Container& { return ListPanel(index); }, 0, 1},
      ImgDownpage{[this](int index) -> forms::Container& { return ListPanel(index); }, 0, 1},
      ImgRefresh{Pic_sortDetail},
      moveWord1{tableSurface} {
  DesignSeatLabel(lbl_score[0], 688, 456);
  DesignSeatLabel(lbl_sort[0], 760, 464);
  // The tournament view is not shown on a normal table.
  ImgOpenMatchBtn.Visible = false;
  ImgShowMatch.Visible = false;
  ImgShowSort.Visible = false;
  Pic_matchDetail.Visible = false;
  Pic_sortDetail.Visible = false;
  pic_matchinfo.Visible = false;
  lbl_matchtime.Visible = false;
  moveWord1.Visible = false;  // shown once the tournament controls are laid out
  // The two inode_pic buttons are of another type and are not reset here.
  for (forms::Image* button : {&ImgOpenMatchBtn, &ImgCloseList[0], &ImgCloseList[1], &ImgUppage[0],
                               &ImgDownpage[0], &ImgUppage[1], &ImgDownpage[1], &ImgRefresh}) {
    button->Tag = QStringLiteral("0");
  }
}

}  // namespace match
