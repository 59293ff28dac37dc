#include "session/login_frame.h"

#include <string.h>

#include "protocol/login_messages.h"
#include "session/session.h"

namespace session {

bool BuildLoginFrame(protocol::CommandFrame& loginFrame, std::string_view gbkOwnName,
                     std::string& gbkPassword) {
  const bool built = protocol::MakeLoginFrame(loginFrame, gbkOwnName, gbkPassword);
  explicit_bzero(gbkPassword.data(), gbkPassword.size());
  gbkPassword.clear();
  return built;
}

void WriteLoginFrame(Session& s) {
  protocol::CommandFrame& frame = s.data.LoginFrame;
  // Command 28 belongs to the reconnect flow only; a login the hall asks for is a fresh one.
  if (!s.data.reconnectFlow) protocol::MakeFreshLogin(frame);
  frame.setToken(s.data.SessionToken);
  s.socket.SendData(frame.data());
}

}  // namespace session
