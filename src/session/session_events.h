#pragma once

#include <QString>

#include "protocol/command_frame.h"
#include "protocol/login_messages.h"

namespace session {

// What the session tells the program. The program implements it with its windows and subsystems.
class SessionEvents {
 public:
  virtual ~SessionEvents() = default;

  // Empties system message list 0 or 1.
  virtual void ClearSystemLines(int list) = 0;
  // A line for system message list 0 or 1.
  virtual void SystemLine(int list, const QString& line) = 0;
  // A whole frame from the server, its SessionToken already kept, and neither login answer: the
  // program handles its command.
  virtual void Dispatch(const protocol::CommandFrame& frame) = 0;
  // The LeaveFrame went out to the server.
  virtual void LeaveSent() = 0;
  // The LoginFrame went out.
  virtual void LoginSent() = 0;
  // A login answer arrived; the session's own share follows (a refusal ends the process).
  virtual void LoginAnswered(const protocol::LoginAnswer& answer) = 0;
  // A reconnect answer arrived: before the process ends on a refusal, after the session took an
  // acceptance.
  virtual void ReconnectAnswered(bool accepted) = 0;
  // The connection is lost while a reconnect is allowed: the reconnect attempts begin.
  virtual void Dropped() = 0;
  // The tunnel through the proxy stands and the login went out: the main loop runs.
  virtual void ProxyTunnelUp() = 0;
};

}  // namespace session
