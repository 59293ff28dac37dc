#pragma once

#include <array>
#include <memory>

#include "controls/ani_gif.h"
#include "platform/clock.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"

class Client;

namespace chat {

// frmBiaoqing ("emoticons"): the animated emoticons on three pages of eight, eight and two cells.
// The window is the animated panel; measures in twips.
class BiaoqingForm : public forms::Form {
 public:
  BiaoqingForm(platform::Clock& clock, platform::HttpClient& http);

  std::array<std::unique_ptr<controls::ucAniGIF>, 8> ucAni_DBQ;  // the cells
  forms::Image Cmd_Dpp{*this};                                    // previous page
  forms::Image Cmd_Dnp{*this};                                    // next page
  forms::Label Lbl_Dcp{*this};                                    // the page number
};

std::unique_ptr<BiaoqingForm> CreateBiaoqingForm(Client& c);

namespace frmBiaoqing {

// Creation: the cells placed and loaded with page 1, playing once.
void Form_Load(Client& c);
void Cmd_Dnp_Click(Client& c);
void Cmd_Dpp_Click(Client& c);
void Cmd_Dpp_MouseMove(Client& c);
void Cmd_Dnp_MouseMove(Client& c);
// The pointer over the panel puts hovered page buttons back to their normal pictures.
void Pic_dynamicBQ_MouseMove(Client& c);
// Sends the emoticon of the cell: refused (with a notice) at 1000 gold or less, ignored within 7 s
// of the last one taken; otherwise it plays over the own seat, goes out (private while the prefix
// stands in the chat box) and the picker hides.
void ucAni_DBQ_Click(Client& c, int Index);

}  // namespace frmBiaoqing

// The emoticon button: opens the picker at page 1 over the chat box, or closes it; the chat history
// and the quick phrases close either way.
void imgword1_Click(Client& c);
void imgword1_MouseMove(Client& c);

}  // namespace chat
