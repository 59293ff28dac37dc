#pragma once

#include <memory>

#include "platform/clock.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"

class Client;

namespace table {

// ChuPai ("chu pai": play cards), the notice of a play or a call that is not allowed. It stays
// until its close button or another action hides it.
class ChuPaiForm : public forms::Form {
 public:
  explicit ChuPaiForm(platform::Clock& clock);

  forms::Label notice{*this};
  forms::Image Image1{*this};  // the close button
};

// The notice with its events wired to the handlers below.
std::unique_ptr<ChuPaiForm> CreateChuPaiForm(Client& c);

// Shows the notice: placed over the middle of the table window when it loads, where it was when it
// is still loaded.
void ShowRefusedPlayNotice(Client& c, bool toFront = false);
// Hides the notice when it is loaded; a notice never shown is not created for it.
void HideRefusedPlayNotice(Client& c);

namespace ChuPai {

void Form_Load(Client& c);
void Image1_Click(Client& c);

}  // namespace ChuPai
}  // namespace table
