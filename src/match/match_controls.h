#pragma once

#include "controls/picture_button.h"
#include "controls/ticker.h"
#include "platform/forms/container.h"
#include "platform/forms/control_array.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"

namespace match {

// The tournament labels of the table window: score and rank per seat, and three information lines.
struct MatchControls {
  explicit MatchControls(forms::Container& tableSurface);

  forms::ControlArray<forms::Label> lbl_score;  // the tournament score per screen position
  forms::ControlArray<forms::Label> lbl_sort;   // the tournament rank per screen position
  // The match-table view's information panel with its labels, and its time line; a normal table
  // keeps them hidden.
  forms::PictureBox pic_matchinfo;
  forms::ControlArray<forms::Label> lbl_matchinfo;
  forms::Label lbl_matchtime;

  // The tournament list and ranking: the buttons that open them, their panels and the panels'
  // buttons. A button's Tag is "0" while it shows its normal picture.
  forms::Image ImgOpenMatchBtn;
  controls::inode_pic ImgShowMatch;
  controls::inode_pic ImgShowSort;
  forms::PictureBox Pic_matchDetail;  // the tournament list
  forms::PictureBox Pic_sortDetail;   // the ranking
  // Element 1 closes the tournament list, element 0 the ranking; each sits on its own panel.
  forms::ControlArray<forms::Image> ImgCloseList;
  // Element 0 pages the tournament list, element 1 the ranking.
  forms::ControlArray<forms::Image> ImgUppage;
  forms::ControlArray<forms::Image> ImgDownpage;
  forms::Image ImgRefresh;  // Tag "2" and disabled while a ranking request is pending

  // The ticker of tournament and prize notices.
  controls::moveWord moveWord1;

 private:
  forms::Container& ListPanel(int index) { return index == 0 ? Pic_matchDetail : Pic_sortDetail; }
  forms::Container& ClosedPanel(int index) { return index == 1 ? Pic_matchDetail : Pic_sortDetail; }
};

}  // namespace match
