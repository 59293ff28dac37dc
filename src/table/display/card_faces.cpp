/*
 * Chooses the picture resource for a card and loads it into one image of an array. A card value
 * becomes a code of suit row and rank, refused codes are turned away, and the rest index the table
 * for the chosen size. Special cards bypass the code, so they are never refused.
 */
#include "table/display/card_faces.h"

#include "resources/seat_bits.h"
#include "table/seat_record.h"

namespace table {
namespace {

constexpr int kFaceTableSize = 64;

}  // namespace

int PictureCode(cards::CardValue v) {
  // Suit row 1 with rank 10 gives 1 * 16 + 10 = 26.
  return resources::SeatBitToIndex(static_cast<std::int16_t>(cards::Suit(v))) * 16 + cards::Rank(v);
}

bool IsRefusedCode(int code) {
  if (code > 127) return true;
  const int row = code / 16;
  const int digit = code % 16;
  // Code 33 is row 2, digit 1 and is refused; code 17 has the same digit in row 1 and passes.
  const bool faceless_row = row == 0 || row == 2 || row == 3 || row == 4 || row == 6 || row == 7;
  return digit < 3 && faceless_row;
}

bool ShowSeatPicture(resources::PictureState& pictures, forms::ControlArray<forms::Image>& images,
                     int imageIndex, int code, FaceSize size) {
  if (IsRefusedCode(code)) return false;
  // This also guards table[code]: code -16 gets past the refusal test as row -1, digit 0, and is
  // stopped here.
  if (code < 0 || code >= kFaceTableSize || !IsCardImageIndex(imageIndex) || !images.Exists(imageIndex))
    return true;
  const auto& table = size == FaceSize::Hand ? pictures.HandCardPics : pictures.SmallCardPics;
  resources::LoadResPicture(pictures, resources::PictureId(table[code]), "GIF", images[imageIndex]);
  return true;
}

bool ShowCardFace(resources::PictureState& pictures, forms::ControlArray<forms::Image>& images,
                  int imageIndex, cards::CardValue v, FaceSize size, SpecialTest test) {
  const bool special = test == SpecialTest::FlagOnly ? cards::Flag(v) == 1 : cards::IsSpecialCard(v);
  if (special) {
    if (IsCardImageIndex(imageIndex) && images.Exists(imageIndex)) {
      const std::string& id = size == FaceSize::Hand ? pictures.SpecialCardPic : pictures.SpecialSmallCardPic;
      resources::LoadResPicture(pictures, resources::PictureId(id), "GIF", images[imageIndex]);
    }
    return true;
  }
  return ShowSeatPicture(pictures, images, imageIndex, PictureCode(v), size);
}

}  // namespace table
