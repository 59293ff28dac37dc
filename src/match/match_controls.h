#pragma once

#include "platform/forms/container.h"
#include "platform/forms/control_array.h"
#include "platform/forms/label.h"

namespace match {

// The tournament labels of the table window: score and rank per seat, and three information lines.
struct MatchControls {
  explicit MatchControls(forms::Container& tableSurface)
      : lbl_score{tableSurface, 0, 0}, lbl_sort{tableSurface, 0, 0}, lbl_matchinfo{tableSurface, 0, 2} {
    DesignSeatLabel(lbl_score[0], 688, 456);
    DesignSeatLabel(lbl_sort[0], 760, 464);
  }

  forms::ControlArray<forms::Label> lbl_score;  // the tournament score per screen position
  forms::ControlArray<forms::Label> lbl_sort;   // the tournament rank per screen position
  forms::ControlArray<forms::Label> lbl_matchinfo;

 private:
  static void DesignSeatLabel(forms::Label& label, double left, double top) {
    label.Move(left, top, 161, 17);
    label.ForeColor = forms::RGB(128, 255, 255);
  }
};

}  // namespace match
