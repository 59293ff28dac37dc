#pragma once

class Client;

namespace table {

// MainForm.AnNiu_Click: the action of table button Index; 4 hides the table (the boss key), 8 opens
// or closes the exit dialog. Other values do nothing.
void AnNiu_Click(Client& c, int Index);

}  // namespace table
