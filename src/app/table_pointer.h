#pragma once

class Client;

namespace app {

// MainForm.Pic1_MouseMove: the pointer over the bare table surface (not over one of its controls)
// puts back every button that shows its hover picture, closes the player card and the plug-in's
// seat preview. It runs on every such move, so each picture load and plug-in call sits behind its
// flag or Tag.
void Pic1_MouseMove(Client& c);

}  // namespace app
