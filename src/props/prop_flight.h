#pragma once

class Client;

namespace props {

enum class Flight {
  ToCentre,  // a chosen closed box moves to the centre and goes
  ToSeat,    // the opened box appears at the centre and flies to the position's target
};

// Moves box (an index of ImgProp) as the flight says. False when the flight stopped: the box does
// not exist, or the plug-in was shut down during one of the waits.
bool AnimatePropFlight(Client& c, int box, Flight flight, int position);
// Moves the box's top-left corner from (x0, y0) to (x1, y1), a fifth of the way every 37 ms, events
// going on meanwhile. False when the box or the plug-in went during a wait: the flight stops there.
bool MoveInSteps(Client& c, double x0, double y0, double x1, double y1, int box);

}  // namespace props
