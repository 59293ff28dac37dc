#pragma once

#include "table/player/play_controls.h"

class Client;

namespace table {

// Hides the play, hint and pass buttons Operation(0..2), and disables them when asked.
void HideTurnButtons(PlayControls& play, bool disable);

// Queues the pass of the own turn (command 7 with the answer "pass").
void SendPass(Client& c);

// The six buttons below the own hand: 0 play, 1 hint, 2 pass, 3 sort (nothing), 4 previous trick,
// 5 lower all raised cards.
void Operation_Click(Client& c, int Index);
void Operation_MouseMove(Client& c, int Index);
// The end of the previous-trick view: every seat's current play shows again.
void Timerformer_Timer(Client& c);

}  // namespace table
