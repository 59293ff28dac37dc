/*
 * Finds the smallest positive wealth among the seats and shows or hides a wealth figure beside its
 * picture; the figure is passed in by the caller.
 */
#include "table/handlers/wealth_display.h"

#include <QString>

namespace table {
namespace {

constexpr double kFigureLeft = 990;
constexpr std::int32_t kSmallFontFrom = 100;
constexpr double kSmallFontSize = 13;
constexpr double kLargeFontSize = 18;
constexpr double kSmallFontDrop = 5;

}  // namespace

std::int32_t MinPositiveWealth(const std::array<std::int32_t, kSeatCount>& SeatWealth) {
  // Here 0 means nothing found yet, which works because only values above 0 are taken: 0, 250, -5,
  // 40, 90 gives 250, then 40.
  std::int32_t smallest = 0;
  for (std::int32_t wealth : SeatWealth) {
    if (wealth > 0 && (smallest == 0 || wealth < smallest)) smallest = wealth;
  }
  return smallest;
}

void ShowWealthFigure(PlayControls& play, std::int32_t figure, float ScaleX) {
  play.lbwealth.Caption = QString::number(figure);
  const bool small = figure >= kSmallFontFrom;
  play.lbwealth.FontSize = small ? kSmallFontSize : kLargeFontSize;
  play.lbwealth.Left = kFigureLeft * ScaleX;
  play.lbwealth.Top = play.Imgwealth.Top + (small ? kSmallFontDrop : 0);
  play.Imgwealth.Visible = true;
  play.lbwealth.Visible = true;
}

void HideWealthFigure(PlayControls& play) {
  play.Imgwealth.Visible = false;
  play.lbwealth.Visible = false;
}

}  // namespace table
