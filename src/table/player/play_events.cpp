/*
 * Connects the mouse and timer events of the play area to their handler functions, dropping the
 * event arguments that the handlers do not take. The lambdas hold the Client by reference and look
 * the table up again at each event, so the Client must live as long as these controls can still
 * raise events. Pic1 and Pic2 are needed only during the call.
 */
#include "table/player/play_events.h"

#include "client/client.h"
#include "table/card_controls.h"
#include "table/player/card_selection.h"
#include "table/player/hand_answers.h"
#include "table/player/play_controls.h"
#include "table/player/turn_buttons.h"
#include "table/table.h"

namespace table {

void WirePlayControls(Client& c, forms::PictureBox& Pic1, forms::PictureBox& Pic2) {
  c.table().cards().cardImage0.MouseDown = [&c](int Index, int Button, int, double, double) {
    cardImage0_MouseDown(c, Index, Button);
  };
  Pic1.MouseDown = [&c](int Button, int, double, double) { Pic1_MouseDown(c, Button); };
  Pic2.MouseDown = [&c](int Button, int, double, double) { Pic2_MouseDown(c, Button); };
  c.table().play().Operation.Click = [&c](int Index) { Operation_Click(c, Index); };
  c.table().play().Operation.MouseMove = [&c](int Index, int, int, double, double) {
    Operation_MouseMove(c, Index);
  };
  c.table().play().Timerformer.OnTimer = [&c] { Timerformer_Timer(c); };
  c.table().play().tanpai_Image.Click = [&c](int Index) { tanpai_Image_Click(c, Index); };
  c.table().play().tanpai_Image.MouseMove = [&c](int Index, int, int, double, double) {
    tanpai_Image_MouseMove(c, Index);
  };
  c.table().play().btnJiaofen.Click = [&c] { btnJiaofen_Click(c); };
  c.table().play().btnJiaofen.MouseMove = [&c](int, int, double, double) { btnJiaofen_MouseMove(c); };
  // One effect per play: the timer switches itself off before it plays.
  c.table().play().TimerMusic.OnTimer = [&c] {
    // PlayCardsSound switches the timer on again for the next play with a later sound; left on, it
    // would fire every 500 ms.
    c.table().play().TimerMusic.Enabled = false;
    resources::TimerMusic_Timer(c.sound);
  };
}

}  // namespace table
