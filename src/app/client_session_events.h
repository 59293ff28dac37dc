#pragma once

#include "session/session_events.h"

namespace app {

class Program;

// The session's events, shown in the table window and handed to the subsystems.
class ClientSessionEvents : public session::SessionEvents {
 public:
  explicit ClientSessionEvents(Program& c) : c_(c) {}

  void ClearSystemLines(int list) override;
  void SystemLine(int list, const QString& line) override;
  void Dispatch(const protocol::CommandFrame& frame) override;
  void LeaveSent() override;
  void LoginSent() override;
  void LoginAnswered(const protocol::LoginAnswer& answer) override;
  void ReconnectAnswered(bool accepted) override;
  void Dropped() override;
  void ProxyTunnelUp() override;

 private:
  Program& c_;
};

}  // namespace app
