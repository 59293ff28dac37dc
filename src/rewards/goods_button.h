#pragma once

class Client;

namespace rewards {

// MainForm.Bank_MouseMove: the goods-window button shows its hover picture until a hover reset.
void Bank_MouseMove(Client& c);

}  // namespace rewards
