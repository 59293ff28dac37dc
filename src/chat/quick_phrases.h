#pragma once

#include <QString>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/clock.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/picture_box.h"

class Client;

namespace chat {

// The two phrase lists of "chat.ini": voiced (section "Phrase1") and plain ("Phrase2"), each of
// "num" keys "1".."num"; a missing key is an empty phrase. A list holds at most 255 phrases, the
// most the frame's one-byte phrase number can tell apart.
struct QuickPhraseLists {
  std::vector<QString> voiced;
  std::vector<QString> plain;
};
QuickPhraseLists ReadQuickPhrases(const std::filesystem::path& iniFile);

// huifu ("reply"): the quick phrases. Only the plain list is ever shown; the voiced one is filled
// and kept for a window that would show it.
class HuifuForm : public forms::Form {
 public:
  explicit HuifuForm(platform::Clock& clock);

  forms::ListBox List1{*this};  // voiced phrases
  forms::ListBox List2{*this};  // plain phrases
  forms::Label Label1{*this};   // closes
  forms::PictureBox Picture1{*this};
  forms::PictureBox Picture2{*this};
};

std::unique_ptr<HuifuForm> CreateHuifuForm(Client& c);

namespace huifu {

// Fills both lists from "chat.ini" in the program folder.
void Form_Load(Client& c);
// A double-click sends the selected phrase as a chat line (voiced or plain), private while the
// chat box holds the private prefix; the box is emptied, the window hides and the box takes the
// focus. A voiced phrase also plays the own voice of it.
void List1_DblClick(Client& c);
void List2_DblClick(Client& c);
void Label1_Click(Client& c);

}  // namespace huifu

// The quick-phrase button of the table: opens the window over the chat box, or closes it.
void imgword2_Click(Client& c);
void imgword2_MouseMove(Client& c);

}  // namespace chat
