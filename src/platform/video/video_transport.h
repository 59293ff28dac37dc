#pragma once

#include "platform/forms/control.h"

namespace forms {

class Container;

// The peer-to-peer video connection of the table. It never connects here; logging out ends any
// session it might hold and is safe at any time.
class VideoTransport : public Control {
 public:
  explicit VideoTransport(Container& parent);

  void LogOut() { loggedOut_ = true; }
  bool LoggedOut() const { return loggedOut_; }

 private:
  bool loggedOut_ = false;
};

}  // namespace forms
