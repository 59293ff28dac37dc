#include "table/display/turn_clock.h"

#include <QString>

namespace table {

void PlaceClock(PlayControls& play, double left, double top, float ScaleX, float ScaleY) {
  play.Time_Img.Left = left;
  play.Time_Img.Top = top;
  play.Number.Left = play.Time_Img.Left + 40 * ScaleX;
  play.Number.Top = play.Time_Img.Top + 2 * ScaleY;
  play.Time_Img.ZOrder(0);
  play.Number.ZOrder(0);
}

void PlaceClockAtSpot(PlayControls& play, ClockSpot spot, float ScaleX, float ScaleY) {
  PlaceClock(play, spot.left * ScaleX, spot.top * ScaleY, ScaleX, ScaleY);
}

void ShowClockSeconds(PlayControls& play, int seconds) {
  play.Number.Caption = QString::number(seconds);
  play.Time_Img.Visible = true;
  play.Number.Visible = true;
}

}  // namespace table
