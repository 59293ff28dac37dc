/*
 * Checks the picture numbers that InitPictureTables writes as decimal text for two display scales,
 * and the parser that turns such text back into a number. The Tables helper fills a new object for
 * the scale under test, then small lambdas pick elements or whole tables out of it for comparison.
 * Some numbers change at the small scale and others stay, so most groups are read at both. An
 * empty string marks a position that has no number.
 */
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>

#include "resources/picture_tables.h"

namespace {

using resources::InitPictureTables;
using resources::PictureTables;

constexpr float kFull = 1.0f;
// The quotient is 0.78125, which a float holds exactly, so no rounding enters the scale handed to
// InitPictureTables.
constexpr float kSmall = 800.0f / 1024.0f;

// Starts from a new object on each call, so a test sees the result of one fill and nothing left by
// an earlier one. The refill test calls InitPictureTables itself because it needs two fills of the
// same object.
PictureTables Tables(float scale) {
  PictureTables t;
  InitPictureTables(t, scale);
  return t;
}

struct ElementCase {
  const char* name;
  float scale;
  std::function<std::string(const PictureTables&)> element;
  const char* want;
};

// A card code is 16 times the row plus a column: 3 to 13 for rank 3 to king, 14 for the ace, 15
// for the two. Row 3 ace is thus 3 * 16 + 14 = 62. Large faces use the code itself as the number.
// Small ones count from the ace with 13 to a row, so the same ace is 300 + 3 * 13 + 1 = 340, and
// row 1 rank 3 is 300 + 13 + 3 = 316.
TEST(PictureTables, SingleElementsAtBothScales) {
  // In the table button cases, element 19 is 150 + 19 = 169 at full scale. At the small scale
  // element 1 keeps 151, while elements 2 and 19 become 281 plus their index, 283 and 300.
  const ElementCase kCases[] = {
      {"full: first face", kFull, [](auto& t) { return t.HandCardPics[3]; }, "3"},
      {"full: card back", kFull, [](auto& t) { return t.HandCardPics[18]; }, "18"},
      {"full: row 3 ace", kFull, [](auto& t) { return t.HandCardPics[62]; }, "62"},
      {"full: big joker", kFull, [](auto& t) { return t.HandCardPics[17]; }, "17"},
      {"small: row 0 rank 3", kSmall, [](auto& t) { return t.HandCardPics[3]; }, "303"},
      {"small: row 0 king", kSmall, [](auto& t) { return t.HandCardPics[13]; }, "313"},
      {"small: row 0 ace", kSmall, [](auto& t) { return t.HandCardPics[14]; }, "301"},
      {"small: row 0 two", kSmall, [](auto& t) { return t.HandCardPics[15]; }, "302"},
      {"small: back stays large", kSmall, [](auto& t) { return t.HandCardPics[18]; }, "18"},
      {"small: row 1 rank 3", kSmall, [](auto& t) { return t.HandCardPics[19]; }, "316"},
      {"small: row 3 ace", kSmall, [](auto& t) { return t.HandCardPics[62]; }, "340"},
      {"small: row 3 two", kSmall, [](auto& t) { return t.HandCardPics[63]; }, "341"},
      {"small: small joker", kSmall, [](auto& t) { return t.HandCardPics[16]; }, "353"},
      {"small: big joker", kSmall, [](auto& t) { return t.HandCardPics[17]; }, "354"},
      {"full: small back that has no picture", kFull, [](auto& t) { return t.SmallCardPics[18]; }, "618"},
      {"small: small faces keep their numbers", kSmall, [](auto& t) { return t.SmallCardPics[63]; }, "663"},
      {"full: special card", kFull, [](auto& t) { return t.SpecialCardPic; }, "64"},
      {"small: special card", kSmall, [](auto& t) { return t.SpecialCardPic; }, "65"},
      {"small: small special card", kSmall, [](auto& t) { return t.SpecialSmallCardPic; }, "664"},
      {"small: call button", kSmall, [](auto& t) { return t.CallButtonPic; }, "212"},
      {"full: last table button", kFull, [](auto& t) { return t.TableButtonPics[19]; }, "169"},
      {"small: send button stays large", kSmall, [](auto& t) { return t.TableButtonPics[1]; }, "151"},
      {"small: chat button is small", kSmall, [](auto& t) { return t.TableButtonPics[2]; }, "283"},
      {"small: last table button", kSmall, [](auto& t) { return t.TableButtonPics[19]; }, "300"},
      {"ready mark element 3", kFull, [](auto& t) { return t.ReadyMarkPics[3]; }, "283"},
  };
  for (const ElementCase& c : kCases) {
    // The name is needed to tell failures apart, since two cases can expect the same text, as the
    // chat button and the ready mark do with 283.
    EXPECT_EQ(c.element(Tables(c.scale)), c.want) << c.name;
  }
}

TEST(PictureTables, CodesWithoutCardAreEmptyAtBothScales) {
  for (float scale : {kFull, kSmall}) {
    const PictureTables t = Tables(scale);
    // These are columns 0 to 2 of rows 0, 2 and 3. The same columns of row 1, codes 16 to 18, hold
    // the jokers and the card back, so they are left out.
    for (int index : {0, 1, 2, 32, 33, 34, 48, 49, 50}) {
      EXPECT_EQ(t.HandCardPics[index], "") << "scale " << scale << " index " << index;
      EXPECT_EQ(t.SmallCardPics[index], "") << "scale " << scale << " index " << index;
    }
  }
}

TEST(PictureTables, SpeechBubblesFillOnlyPositionsOneToEight) {
  const PictureTables t = Tables(kFull);
  const char* const want[] = {"", "232", "239", "238", "238", "219", "223", "227", "227"};
  // The test for i <= 8 also keeps the index inside want, which has nine entries for the 39
  // elements.
  for (int i = 0; i < 39; ++i) {
    EXPECT_EQ(t.SpeakBubblePics[i], i <= 8 ? want[i] : "") << "element " << i;
  }
}

TEST(PictureTables, ConsecutiveTablesAtBothScales) {
  struct Case {
    const char* name;
    std::function<std::span<const std::string>(const PictureTables&)> table;
    int first;
  };
  const Case kCases[] = {
      {"ReconnectButtonPics", [](auto& t) { return std::span<const std::string>(t.ReconnectButtonPics); },
       170},
      {"PlayButtonPics", [](auto& t) { return std::span<const std::string>(t.PlayButtonPics); }, 178},
      {"CallButtonPics", [](auto& t) { return std::span<const std::string>(t.CallButtonPics); }, 212},
      {"AvatarPics", [](auto& t) { return std::span<const std::string>(t.AvatarPics); }, 240},
      {"ReadyMarkPics", [](auto& t) { return std::span<const std::string>(t.ReadyMarkPics); }, 280},
      {"ShowHandButtonPics", [](auto& t) { return std::span<const std::string>(t.ShowHandButtonPics); }, 71},
      {"VideoIconPics", [](auto& t) { return std::span<const std::string>(t.VideoIconPics); }, 850},
      {"ZoomWindowFramePics", [](auto& t) { return std::span<const std::string>(t.ZoomWindowFramePics); },
       870},
  };
  for (float scale : {kFull, kSmall}) {
    // The spans returned by the table lambdas point into t, so t must outlive the inner loops; a
    // span into a temporary would dangle.
    const PictureTables t = Tables(scale);
    for (const Case& c : kCases) {
      const auto table = c.table(t);
      for (size_t i = 0; i < table.size(); ++i) {
        // Numbers run on from first without a gap, so AvatarPics[2] has to be 242.
        EXPECT_EQ(table[i], std::to_string(c.first + int(i))) << c.name << "[" << i << "] scale " << scale;
      }
    }
  }
}

TEST(PictureTables, RefillingForTheOtherScaleLeavesNoOldValues) {
  PictureTables t;
  InitPictureTables(t, kSmall);
  // The second fill has to overwrite what the first one set: a leftover would show as 303 instead
  // of 3 in HandCardPics[3], or 65 instead of 64 in SpecialCardPic.
  InitPictureTables(t, kFull);
  const PictureTables fresh = Tables(kFull);
  EXPECT_EQ(t.HandCardPics, fresh.HandCardPics);
  EXPECT_EQ(t.TableButtonPics, fresh.TableButtonPics);
  EXPECT_EQ(t.SpecialCardPic, fresh.SpecialCardPic);
}

// Valid text gives 0 to 65535, which leaves -1 free to mean failure. The whole text must be
// digits: a sign, a leading blank or a trailing letter fails, as does empty text.
TEST(PictureTables, PictureIdReadsOnlySixteenBitNumbers) {
  struct Case {
    const char* text;
    int want;
  };
  const Case kCases[] = {{"212", 212}, {"0", 0},    {"65535", 65535}, {"", -1},   {"65536", -1},
                         {"-1", -1},   {"12a", -1}, {" 12", -1},      {"abc", -1}};
  for (const Case& c : kCases) EXPECT_EQ(resources::PictureId(c.text), c.want) << '"' << c.text << '"';
}

}  // namespace
