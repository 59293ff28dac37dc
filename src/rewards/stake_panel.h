#pragma once

#include <cstdint>

class Client;
// The stake panel: the stake per hand in cigarettes, its limit by room class, the rules popup and
// the panels' set-up.
namespace rewards {

// Lays the stake and prize panels out again and clears the stake state; the start and the leave
// call it. The purchase dialog ends hidden.
void InitStakeAndPrizePanels(Client& c);
// Puts the stake box in line with the cigarettes owned: the remembered stake, 1 when fewer are
// owned, 0 with none; and sends the stake when it is at least 1 and force is set or it changed.
void SyncStakeBox(Client& c, bool force);

void UpdateStakeLimit(Client& c);
// The stake box rule, run on every change of its text.
void Txt_chip_Change(Client& c);
void Img_add_bt_Click(Client& c);
void Img_reduce_bt_Click(Client& c);
void Img_chip_bt_Click(Client& c);
void Img_yan_Click(Client& c);
void Lb_prize_MouseMove(Client& c);
void Pic_prize_MouseMove(Client& c, double X, double Y);
void Pic_chipinfo_KeyDown(Client& c, int KeyCode);

void WireStakePanel(Client& c);

}  // namespace rewards
