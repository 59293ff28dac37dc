#pragma once

#include "platform/clock.h"

namespace forms {
class Control;
class PictureBox;
}  // namespace forms

namespace match {

struct MatchState;

// Grows the panel in ten steps of at least 20 ms from the start point to its full rectangle, with
// events flowing; the program's closing hides it at once.
void ZoomShowPicture(forms::PictureBox& panel, platform::Clock& clock, const bool& appClosing, double width,
                     double height, double left, double top, double startLeft, double startTop);

// Dragging a panel with the left button; the flag control's Tag is "1" while it is held.
void DragPress(MatchState& state, forms::Control& flag, int Button, double X, double Y);
// False when the pointer stayed within 5 pixels of the grab point both ways, and the panel with it.
bool DragMove(const MatchState& state, forms::Control& panel, const forms::Control& flag, int Button, double X,
              double Y);
void DragRelease(const MatchState& state, forms::Control& panel, forms::Control& flag, int Button, double X,
                 double Y);

}  // namespace match
