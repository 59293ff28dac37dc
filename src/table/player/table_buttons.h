#pragma once

class Client;

namespace table {

// MainForm.AnNiu_Click: the action of table button Index: 0 send the chat line, 1 chat history,
// 2 start (ready), 3 settings, 4 hide (the boss key), 5 the hand's Score, 6 Hero, 7 rules, 8 the
// exit dialog. Other values do nothing.
void AnNiu_Click(Client& c, int Index);
// MainForm.AnNiu_MouseMove: the first move over a button shows its hover picture; the pointer's
// resets put the normal one back.
void AnNiu_MouseMove(Client& c, int Index);

// Hands the AnNiu buttons' events to the handlers above.
void WireTableButtons(Client& c);

}  // namespace table
