#pragma once

#include "platform/forms/container.h"
#include "platform/forms/control_array.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"

namespace match {

// The tournament labels of the table window: score and rank per seat, and three information lines.
struct MatchControls {
  explicit MatchControls(forms::Container& tableSurface)
      : lbl_score{tableSurface, 0, 0},
        lbl_sort{tableSurface, 0, 0},
        lbl_matchinfo{tableSurface, 0, 2},
        Pic_matchDetail{tableSurface},
        Pic_sortDetail{tableSurface} {
    DesignSeatLabel(lbl_score[0], 688, 456);
    DesignSeatLabel(lbl_sort[0], 760, 464);
    Pic_matchDetail.Visible = false;
    Pic_sortDetail.Visible = false;
  }

  forms::ControlArray<forms::Label> lbl_score;  // the tournament score per screen position
  forms::ControlArray<forms::Label> lbl_sort;   // the tournament rank per screen position
  forms::ControlArray<forms::Label> lbl_matchinfo;

  // The tournament panels Esc closes; hidden until the tournaments open them.
  forms::PictureBox Pic_matchDetail;  // the tournament detail
  forms::PictureBox Pic_sortDetail;   // the ranking

 private:
  static void DesignSeatLabel(forms::Label& label, double left, double top) {
    label.Move(left, top, 161, 17);
    label.ForeColor = forms::RGB(128, 255, 255);
  }
};

}  // namespace match
