#pragma once

class Client;

namespace app {

class Program;

// MainForm.AnNiu_Click: the action of table button Index: 0 send the chat line, 1 chat history,
// 2 start (ready), 3 settings, 4 hide (the boss key), 5 the hand's Score, 6 Hero, 7 rules, 8 the
// exit dialog. Other values do nothing.
void AnNiu_Click(Program& c, int Index);
// Hands the AnNiu buttons' clicks to the handler above and their moves to the table's.
void WireTableButtons(Program& c);

}  // namespace app
