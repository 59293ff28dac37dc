#include "table/player/play_events.h"

#include "app/client.h"
#include "table/player/card_selection.h"
#include "table/player/hand_answers.h"
#include "table/player/turn_buttons.h"

namespace table {

void WirePlayControls(Client& c, mainwindow::MainForm& form) {
  form.cards.cardImage0.MouseDown = [&c](int Index, int Button, int, double, double) {
    cardImage0_MouseDown(c, Index, Button);
  };
  form.Pic1.MouseDown = [&c](int Button, int, double, double) { Pic1_MouseDown(c, Button); };
  form.Pic2.MouseDown = [&c](int Button, int, double, double) { Pic2_MouseDown(c, Button); };
  form.play.Operation.Click = [&c](int Index) { Operation_Click(c, Index); };
  form.play.Operation.MouseMove = [&c](int Index, int, int, double, double) {
    Operation_MouseMove(c, Index);
  };
  form.play.Timerformer.OnTimer = [&c] { Timerformer_Timer(c); };
  form.play.tanpai_Image.Click = [&c](int Index) { tanpai_Image_Click(c, Index); };
  form.play.tanpai_Image.MouseMove = [&c](int Index, int, int, double, double) {
    tanpai_Image_MouseMove(c, Index);
  };
  form.play.btnJiaofen.Click = [&c] { btnJiaofen_Click(c); };
  form.play.btnJiaofen.MouseMove = [&c](int, int, double, double) { btnJiaofen_MouseMove(c); };
  // One effect per play: the timer switches itself off before it plays.
  form.TimerMusic.OnTimer = [&c, &form] {
    form.TimerMusic.Enabled = false;
    resources::TimerMusic_Timer(c.sound);
  };
}

}  // namespace table
