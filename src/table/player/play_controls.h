#pragma once

#include <array>

#include "platform/forms/container.h"
#include "platform/forms/control_array.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/timer.h"

namespace table {

// The table window's controls of the play area.
struct PlayControls {
  explicit PlayControls(forms::Container& window);

  // The nine table buttons ("AnNiu": buttons): 1 the chat button, 2 the start button
  // (AnNiuState(2) -1 = used).
  forms::ControlArray<forms::Image> AnNiu;
  std::array<int, 9> AnNiuState{};

  // The clock picture and the seconds of the one visible countdown.
  forms::Image Time_Img;
  forms::Label Number;

  // The play buttons: 0 play, 1 hint, 2 pass, 3 no action, 4 previous trick, 5 lower all.
  forms::ControlArray<forms::Image> Operation;
  forms::ControlArray<forms::Image> tanpai_Image;  // the two show-hand answers ("tanpai": show hand)
  forms::Image btnJiaofen;                         // the call-card button ("jiaofen": call)
  forms::Image imgBaopai;                          // the panel of the called card
  forms::Image jiaopaoImage;                       // the called card
  forms::Image imgBeishu;                          // the multiplier picture ("beishu": multiple)
  forms::Label lblBeishu;                          // the multiplier figure
  forms::Image Imgwealth;                          // the wealth-multiple picture
  forms::Label lbwealth;                           // the wealth-multiple figure
  forms::ControlArray<forms::Label> lbfont;        // the three hint labels
  forms::Label Location;                           // the table title

  // The previous-trick view: shown for the 3000 ms of one tick of this timer.
  forms::Timer Timerformer;
  // The delayed second sound of a play (500 ms); starts off.
  forms::Timer TimerMusic;
};

}  // namespace table
