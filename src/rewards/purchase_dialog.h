#pragma once

class Client;
// The cigarette purchase dialog: an order is sent at once, or during a hand queued until its
// settlement.
namespace rewards {

// The count back to 1, the total emptied and the labels refreshed.
void ResetPurchaseDialog(Client& c);
// Shows the dialog at that left on the table surface, 350 pixels down, or as much higher as keeps
// its foot above the stake panel (on a small screen the dialog keeps its size).
void ShowPurchaseDialog(Client& c, double left);
void Img_buy_bt_Click(Client& c);
void Txt_buy_num_Change(Client& c);
void Txt_buy_num_KeyPress(int& KeyAscii);
void Img_buy_add_bt_Click(Client& c);
void Img_buy_reduce_bt_Click(Client& c);
void Img_buy_buy_bt_Click(Client& c);
void Pic_buy_KeyDown(Client& c, int KeyCode);
void Pic_buy_MouseMove(Client& c);

void WirePurchaseDialog(Client& c);

}  // namespace rewards
