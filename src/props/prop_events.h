#pragma once

class Client;

namespace props {

// The props plug-in's controls on the table window: the boxes' clicks, TimerProp and the hover over
// the own seat's video.
void WirePropControls(Client& c);
// The pointer over the own seat's video view asks the plug-in for its preview, once per hover.
void Proponeself_MouseMove(Client& c, int Button, int Shift, double X, double Y);

}  // namespace props
