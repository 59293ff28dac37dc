#pragma once

class Client;

namespace rewards {

// The jade display after a hand: the jade won, as digit sprites in a frame over an animation.

// Prepares the display hidden, reads the jade-task file and clears the result flags; start-up and
// leaving the table call it. Leaving also ends a ready chain that still runs.
void InitJadeTask(Client& c);
// Hides the jade-task panel.
void HideJadeTaskPanel(Client& c);
// Shows the jade of the last result (jadeCountText); a text longer than the frame holds shows no
// digits.
void ShowJadeTaskFinish(Client& c);
// Everything of the display paused and hidden; its digits are dealt with.
void CloseJadeDisplay(Client& c);
// The start button: the digits shown stand still on the jade text; when the text no longer fits
// the digits put up, they hide.
void FreezeJadeDigits(Client& c);

}  // namespace rewards
