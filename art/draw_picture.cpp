/*
 * Sends a picture entry to the painter for its look and returns the result as a list, with several
 * frames for an emoticon and a single image for the other looks.
 */
#include "drawing.h"

namespace art {

std::vector<QImage> DrawPicture(const Studio& studio, const PictureEntry& entry) {
  switch (entry.look) {
    case Look::CardFace:
    case Look::CardBack:
    case Look::SpecialCard:
      return {DrawCard(studio, entry)};
    case Look::Bubble:
    case Look::Avatar:
    case Look::Badge:
    case Look::VipCard:
    case Look::ReadyMark:
      return {DrawSeatPicture(studio, entry)};
    case Look::Emoticon:
      return DrawEmoticon(studio, entry);
    case Look::VideoBackground:
    case Look::ExchangeItem:
    case Look::DigitSheet:
    case Look::PrizeSheet:
    case Look::JadeSheet:
    case Look::JadeFrame:
      return {DrawScene(studio, entry)};
    case Look::Button:
    case Look::IconButton:
    case Look::Tab:
    case Look::ListRow:
    case Look::Stamp:
    case Look::PageBar:
    case Look::SmallStrip:
    case Look::Plate:
      return {DrawControl(studio, entry)};
  }
  // A look matching no case ends here with an empty list, so callers must allow for zero images.
  return {};
}

}  // namespace art
