#pragma once

class Client;

namespace app {

// MainForm.Pic1_MouseMove: the pointer over the bare table surface (not over one of its controls)
// puts back every button that shows its hover picture, closes the player card and the plug-in's
// seat preview. It runs on every such move, so each picture load and plug-in call sits behind its
// flag or Tag.
void Pic1_MouseMove(Client& c);
// The pointer at (X, Y), in table pixels, over the peer video view of position Index: the seat's
// card, placed beside the view and with gold or level on its fourth line, and the plug-in's preview.
void vshow1_MouseMove(Client& c, int Index, double X, double Y);

}  // namespace app
