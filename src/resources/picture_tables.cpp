/*
 * Fills the picture-ID tables with decimal text and turns such text back into numbers.
 * InitPictureTables runs the fill helpers; the scale decides only the hand cards, the special card
 * and the table buttons. Both card tables share one index layout, and IsCardCode tells which of
 * its 64 places are cards.
 */
#include "resources/picture_tables.h"

#include <charconv>

namespace resources {
namespace {

// Element i of the table gets first + i.
template <size_t N>
void FillConsecutive(std::array<std::string, N>& table, int first) {
  for (size_t i = 0; i < N; ++i) table[i] = std::to_string(first + static_cast<int>(i));
}

// 16 * suit row + rank for ranks 3..15, and the jokers and the back (16, 17, 18) after row 0.
bool IsCardCode(int index) {
  // Indexes 16 to 18 have ranks 0 to 2, which the rank test rejects, so they are let in by number;
  // 32 to 34 stay out.
  const int rank = index % 16;
  return (rank >= 3 && rank <= 15) || (index >= 16 && index <= 18);
}

// The medium face of a suit row and rank: 13 per row in the order A, 2, 3, ..., K.
int MediumFace(int row, int rank) {
  // Ranks 14 and 15 are the ace and the two, which lead the row. In row 1 they give 314 and 315,
  // rank 3 gives 316 and rank 13 gives 326.
  if (rank == 14) return 301 + 13 * row;
  if (rank == 15) return 302 + 13 * row;
  return 300 + 13 * row + rank;
}

void FillHandCards(PictureTables& t, bool fullScale) {
  for (int index = 0; index < 64; ++index) {
    if (!IsCardCode(index)) {
      t.HandCardPics[index].clear();
      continue;
    }
    // At full scale the index is itself the picture number; index 18 keeps it at the other scale
    // too.
    int id = index;
    if (!fullScale) {
      if (index == 16) {
        id = 353;
      } else if (index == 17) {
        id = 354;
      } else if (index != 18) {
        id = MediumFace(index / 16, index % 16);
      }
    }
    t.HandCardPics[index] = std::to_string(id);
  }
}

void FillSmallCards(PictureTables& t) {
  for (int index = 0; index < 64; ++index) {
    t.SmallCardPics[index] = IsCardCode(index) ? std::to_string(600 + index) : std::string();
  }
}

void FillTableButtons(PictureTables& t, bool fullScale) {
  for (int i = 0; i < 20; ++i) {
    // The first pair is 150 and 151 at either scale. From i = 2 the large buttons run from 152 and
    // the small ones from 283.
    t.TableButtonPics[i] = std::to_string(fullScale || i < 2 ? 150 + i : 281 + i);
  }
}

void FillSpeakBubbles(PictureTables& t) {
  for (std::string& s : t.SpeakBubblePics) s.clear();
  const int bubbles[] = {232, 239, 238, 238, 219, 223, 227, 227};
  // Shifted by one: element 0 and those from 9 on stay empty.
  for (int i = 0; i < 8; ++i) t.SpeakBubblePics[i + 1] = std::to_string(bubbles[i]);
}

}  // namespace

void InitPictureTables(PictureTables& t, float ScaleX) {
  const bool fullScale = ScaleX == 1.0f;
  FillHandCards(t, fullScale);
  FillSmallCards(t);
  t.SpecialCardPic = fullScale ? "64" : "65";
  t.SpecialSmallCardPic = "664";
  t.CallButtonPic = "212";
  FillTableButtons(t, fullScale);
  FillConsecutive(t.ReconnectButtonPics, 170);
  FillConsecutive(t.PlayButtonPics, 178);
  FillConsecutive(t.CallButtonPics, 212);
  FillSpeakBubbles(t);
  FillConsecutive(t.AvatarPics, 240);
  FillConsecutive(t.ReadyMarkPics, 280);
  FillConsecutive(t.ShowHandButtonPics, 71);
  FillConsecutive(t.VideoIconPics, 850);
  FillConsecutive(t.ZoomWindowFramePics, 870);
}

int PictureId(std::string_view text) {
  int id = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The whole text must be the number: "212" gives 212, while "", "212a" and "70000" give -1.
  if (error != std::errc() || end != text.data() + text.size() || id < 0 || id > 0xFFFF) return -1;
  return id;
}

}  // namespace resources
