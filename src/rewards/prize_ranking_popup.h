#pragma once

#include "protocol/command_frame.h"

class Client;

namespace rewards {

// The prize ranking popup of the table window and its button.

// Opens the popup, asking the server for records when it may hold more, or closes it.
void bt_prizesort_Click(Client& c);
// The button shows its hover picture.
void bt_prizesort_MouseMove(Client& c);
// Escape closes the popup.
void Pic_prizesort_KeyDown(Client& c, int KeyCode);
// A ranking message: its records go into the tables, and an open popup is drawn again.
void ParsePrizeRanking(Client& c, const protocol::CommandFrame& frame);
// The popup drawn from the tables.
void DrawPrizeRanking(Client& c);

}  // namespace rewards
