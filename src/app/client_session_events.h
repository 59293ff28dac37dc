#pragma once

#include "session/session_events.h"

class Client;

namespace app {

// The session's events, shown in the table window.
class ClientSessionEvents : public session::SessionEvents {
 public:
  explicit ClientSessionEvents(Client& c) : c_(c) {}

  void SystemLine(const QString& line) override;

 private:
  Client& c_;
};

}  // namespace app
