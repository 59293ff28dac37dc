#pragma once

#include "platform/forms/container.h"
#include "platform/forms/control_array.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer.h"

namespace chat {

// The table window's controls of the message area.
struct ChatControls {
  explicit ChatControls(forms::Container& window)
      : Sysmsg{window, 0, 1}, Lbchat{window}, Chat{window}, imgword1{window}, imgword2{window}, TimerChat{window} {
    TimerChat.Interval = 800;
    TimerChat.Enabled = false;
    // The two lines read as one ticker: no border between them, and the font the small layout
    // gives them too, so both lines fit above the chat line at either scale. One drawer draws
    // both, so the line that moves up is drawn as it was laid out below.
    for (int line = 0; line <= 1; ++line) {
      Sysmsg[line].BorderStyle = 0;
      Sysmsg[line].FontSize = 9;
    }
    Sysmsg[1].ShareRowDrawing(Sysmsg[0]);
    imgword1.Tag = QStringLiteral("0");
    imgword2.Tag = QStringLiteral("0");
  }

  // The two system message lists under the table ("Sysmsg": system messages).
  forms::ControlArray<forms::ListBox> Sysmsg;

  forms::Label Lbchat;    // opens the chat history window
  forms::TextBox Chat;    // the chat input line
  forms::Image imgword1;  // the emoticon button
  forms::Image imgword2;  // the quick-phrase button
  forms::Timer TimerChat;  // the flood gate's 800 ms
};

}  // namespace chat
