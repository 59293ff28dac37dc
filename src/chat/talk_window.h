#pragma once

#include <memory>

#include "platform/clock.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"

class Client;

namespace chat {

// Talk, the chat history: every chat line and notice, wrapped. Hiding it keeps the lines; Alt then C
// in it hides it too.
class TalkForm : public forms::Form {
 public:
  explicit TalkForm(platform::Clock& clock);

  forms::ListBox Text1{*this};  // the history
  forms::Label Label1{*this};   // closes
};

// The window with its events wired to the handlers below.
std::unique_ptr<TalkForm> CreateTalkForm(Client& c);

namespace Talk {

// Placed over the lower part of the table surface.
void Form_Load(Client& c);
void Label1_Click(Client& c);
// MainForm.Lbchat_Click: the history opens over the chat box, or closes.
void Lbchat_Click(Client& c);

}  // namespace Talk
}  // namespace chat
