/*
 * Chooses and loads the pictures of the table buttons. The entry follows from the button index,
 * the hover flag and the table state, and a hover flag per button keeps repeated mouse moves from
 * loading the same picture again.
 */
#include "table/player/table_button_pictures.h"

#include "client/client.h"
#include "resources/picture_loader.h"
#include "table/player/play_controls.h"
#include "table/table.h"

namespace table {
namespace {

constexpr int kStartButtonIndex = 2;
constexpr int kStartPair = 4;
constexpr int kContinuePair = 6;
constexpr int kButtonCount = 9;

}  // namespace

int TableButtonPictureEntry(int Index, bool hover, bool firstStart, int roundNum) {
  int normal = 0;
  if (Index < kStartButtonIndex) {
    normal = 2 * Index;
  } else if (Index == kStartButtonIndex) {
    normal = firstStart && roundNum < 1 ? kStartPair : kContinuePair;
  } else {
    // The start button's second pair pushes the later buttons one pair on: button 3 gets 2 * 3 + 2
    // = 8, and 9 when hovered.
    normal = 2 * Index + 2;
  }
  return hover ? normal + 1 : normal;
}

void LoadTableButtonPicture(Client& c, int Index, bool hover) {
  if (Index < 0 || Index >= kButtonCount) return;
  const int entry =
      TableButtonPictureEntry(Index, hover, c.table().state.firstStart, c.table().state.roundNum);
  resources::LoadResPicture(c.pictures, resources::PictureId(c.pictures.TableButtonPics[entry]), "GIF",
                            c.table().play().AnNiu[Index]);
}

void AnNiu_MouseMove(Client& c, int Index) {
  if (Index < 0 || Index >= kButtonCount || c.table().state.AnNiuHover[Index]) return;
  c.table().state.AnNiuHover[Index] = true;
  LoadTableButtonPicture(c, Index, true);
}

}  // namespace table
