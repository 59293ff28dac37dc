#pragma once

#include <array>
#include <string>
#include <string_view>

namespace resources {

// The picture-ID tables: each filled element holds a picture resource number as decimal text
// ("212"); elements that are not filled hold "". Filled once at start-up for the layout scale and
// only read afterwards.
struct PictureTables {
  // Faces at the hand's size, indexed by 16 * suit row + rank (16 and 17 the jokers, 18 the back).
  std::array<std::string, 64> HandCardPics;
  // Small faces, the same indexes.
  std::array<std::string, 64> SmallCardPics;
  std::string SpecialCardPic;
  std::string SpecialSmallCardPic;
  std::string CallButtonPic;
  // The table buttons AnNiu in normal/hover pairs.
  std::array<std::string, 20> TableButtonPics;
  std::array<std::string, 8> ReconnectButtonPics;
  // The play buttons Operation, three pictures per button.
  std::array<std::string, 15> PlayButtonPics;
  std::array<std::string, 2> CallButtonPics;
  // Elements 1..4 (screen position) for the show-hand display, 5..8 (position + 4) for a play.
  std::array<std::string, 39> SpeakBubblePics;
  std::array<std::string, 20> AvatarPics;
  std::array<std::string, 4> ReadyMarkPics;
  std::array<std::string, 3> ShowHandButtonPics;
  std::array<std::string, 13> VideoIconPics;
  // Backgrounds of the video zoom window; the users add a size offset to element 0.
  std::array<std::string, 6> ZoomWindowFramePics;
};

// Fills every table. ScaleX 1.0 (compared exactly) selects the large faces and table buttons,
// any other value the medium faces and the small buttons.
void InitPictureTables(PictureTables& tables, float ScaleX);

// The resource number written in a table element, or -1 when the text is no 16-bit number (the
// empty text of an element that was not filled).
int PictureId(std::string_view text);

}  // namespace resources
