#pragma once

#include "ui/program_windows.h"

class Client;

namespace app {

class Program;

// MainForm.Form_Resize: minimised, the visible popups unload; otherwise the window comes to the
// front, the hall goes down and the boss-key state ends.
void Form_Resize(Program& c);
// MainForm.Form_Activate: the keyboard focus goes to the chat box, so what the player types after the
// table comes up lands there; where the box cannot take it, nothing happens. Back from another
// application the focus stays where the player left it.
void Form_Activate(Program& c);
// The boss key: the popups go, the table and the hall are minimised, the countdowns go short.
void BossKey(Program& c, ui::BossKeyVersion version);
// MainForm.Pic2_KeyDown: only F1 does anything.
void Pic2_KeyDown(Program& c, int KeyCode, int Shift);

}  // namespace app
