/*
 * Compares a label's named face and the font its widget really uses with the expected design, and
 * on failure prints what was found.
 */
#include "support/font_check.h"

#include <QFontDatabase>

::testing::AssertionResult ShowsDesignFont(const forms::Label& label, const char* face, double points,
                                           bool bold) {
  const QFont font = label.label()->font();
  const bool installed = QFontDatabase::families(QFontDatabase::SimplifiedChinese).contains(font.family());
  // The named face and the drawn family are checked apart, since they may differ: the first must
  // equal the design's, the second must be an installed family that supports Simplified Chinese.
  if (label.FontName.value() == QString::fromUtf8(face) && installed && font.pointSizeF() == points &&
      font.bold() == bold) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "face \"" << label.FontName.value().toStdString() << "\" drawn in "
                                       << font.family().toStdString() << ", " << font.pointSizeF() << " pt"
                                       << (font.bold() ? " bold" : "");
}

void ExpectDesignFonts(std::initializer_list<DesignFont> cases) {
  for (const DesignFont& k : cases) EXPECT_TRUE(ShowsDesignFont(k.label, k.face, k.points, k.bold)) << k.name;
}
