#pragma once

#include <memory>

#include "platform/clock.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"

class Client;

namespace table {

// ChuPai, the notice over the table for a play or a call that is not allowed ("出牌非法"). It
// stays until its close button or another action hides it.
class ChuPaiForm : public forms::Form {
 public:
  explicit ChuPaiForm(platform::Clock& clock);

  forms::Image Image1{*this};  // the close button
};

// The notice with its load step and close button wired.
std::unique_ptr<ChuPaiForm> CreateChuPaiForm(Client& c);

// Shows the notice, in front of the table window's other windows when asked.
void ShowRefusedNotice(Client& c, bool toFront);
// Hides the notice when it is loaded; a notice never shown is not created for it.
void HideRefusedNotice(Client& c);

}  // namespace table
