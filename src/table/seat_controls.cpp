/*
 * Creates the seat controls on the table surface and gives them their starting look. Marks,
 * bubbles and effect pictures begin hidden, and the sizes and fonts go to the first element of an
 * array.
 */
#include "table/seat_controls.h"

#include "platform/forms/color.h"
#include "ui/table_bars.h"
#include "ui/table_design_pictures.h"

namespace table {

// The two numbers after the surface are the first and last index created: Tou starts with element
// 0 alone, Speak with 1 to 4.
SeatControls::SeatControls(forms::Container& tableSurface)
    : Tou{tableSurface, 0, 0},
      Nid{tableSurface, 0, 0},
      Cash{tableSurface, 0, 0},
      Level{tableSurface, 0, 0},
      OK{tableSurface, 0, 0},
      tishi{tableSurface, 1, 1},
      Speak{tableSurface, 1, 4},
      shanImage{tableSurface, 1, 4},
      imgDizhu{tableSurface},
      words{tableSurface},
      img_vip{tableSurface, 0, 4} {
  Tou[0].Stretch = true;
  ui::DesignSeatLabel(Nid[0], 161, 25);
  ui::DesignSeatLabel(Cash[0], 161, 17);
  ui::DesignSeatLabel(Level[0], 161, 17);
  Level[0].SetFont(QStringLiteral("宋体"), 10.5);
  OK[0].Stretch = true;
  OK[0].Width = 70;
  OK[0].Height = 29;
  OK[0].Visible = false;
  tishi[1].Width = 105;
  tishi[1].Height = 41;
  tishi[1].ForeColor = forms::RGB(255, 0, 0);
  tishi[1].SetFont(QStringLiteral("宋体"), 14.25, true);
  // These two arrays have no element 0, so the loop has to start at 1.
  for (int i = 1; i <= 4; ++i) {
    Speak[i].Visible = false;
    shanImage[i].Visible = false;
  }
  imgDizhu.Visible = false;
  words.Visible = false;
  // The ready mark is painted when first shown.
  OK[0].SetPictureWhenNeeded({70, 29}, [] { return ui::CaptionCard(70, 29, QStringLiteral("准备")); });
}

}  // namespace table
