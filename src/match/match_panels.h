#pragma once

#include <QPixmap>

#include "controls/picture_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/picture_box.h"

namespace match {

struct MatchControls;

// What the two tournament panels hold: the list of matches with the detail of one on the list
// panel, the ranking texts on the ranking panel. Built by the first layout of the panels.
struct MatchPanels {
  explicit MatchPanels(MatchControls& m);
  MatchPanels(const MatchPanels&) = delete;
  MatchPanels& operator=(const MatchPanels&) = delete;

  // The list side: five rows of a background and four labels each.
  controls::inode_pic ImgMatchListName;
  forms::ControlArray<forms::Image> ImgMatch;
  forms::ControlArray<forms::Label> LblMathName;   // Tag: the match id of the row
  forms::ControlArray<forms::Label> LblMathStart;  // Tag: the display row shown on the row
  forms::ControlArray<forms::Label> LblMathLeft;
  forms::ControlArray<forms::Label> LblMathNum;
  forms::PixelPictureBox LMatchShow;  // the box laid over the row of a finished run
  forms::ControlArray<forms::Label> LblInfoLMatch;
  forms::Label LblServerTime;

  // The detail side.
  forms::Label LblShowName;  // Tag: the display row whose detail is shown
  std::int32_t detailMatchId = 0;  // the tournament whose detail is shown, 0 for none
  forms::ControlArray<forms::Label> LblShowTip;
  forms::ControlArray<forms::Label> LblShowInfo;
  forms::Label LblNote;
  forms::Label LblPrizeTip;
  forms::ControlArray<forms::Label> LblPrizeInfo;
  forms::Label LblShowLeftTime;
  forms::Image ImgSign;
  forms::Image ImgShowSign;  // Tag: "1" while the list panel is dragged

  // Element 0 pages the list, element 1 the ranking; Tag: the page count.
  forms::ControlArray<forms::Label> LblshowPage;

  // The ranking side.
  forms::ListBox ListSort;  // never shown
  forms::ControlArray<forms::Label> LblSortInfo;  // place, score, gap, notice, rules; (0).Tag: the page
  forms::Label LblSortTime;
  QPixmap sortBackground;  // what the ranking is drawn over
};

}  // namespace match
