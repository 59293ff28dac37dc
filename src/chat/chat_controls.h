#pragma once

#include "platform/forms/container.h"
#include "platform/forms/control_array.h"
#include "platform/forms/list_box.h"

namespace chat {

// The table window's controls of the message area.
struct ChatControls {
  explicit ChatControls(forms::Container& window) : Sysmsg{window, 0, 1} {}

  // The two system message lists under the table ("Sysmsg": system messages).
  forms::ControlArray<forms::ListBox> Sysmsg;
};

}  // namespace chat
