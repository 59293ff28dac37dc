#pragma once

#include "platform/forms/control.h"

namespace forms {

class Container;

// The peer-to-peer video connection of the table. It never connects here, so logging out has no
// session to end and is safe at any time.
class VideoTransport : public Control {
 public:
  explicit VideoTransport(Container& parent);

  void LogOut() {}
};

}  // namespace forms
