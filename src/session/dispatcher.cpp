#include "session/dispatcher.h"

#include "app/client.h"
#include "protocol/session_messages.h"
#include "session/login.h"
#include "session/reconnect.h"

namespace session {

void DispatchServerMessage(Client& c, const protocol::CommandFrame& frame, bool newerTokenSeen) {
  const auto token = protocol::ReadCarriedToken(frame);
  if (token && !newerTokenSeen) c.data.SessionToken = *token;

  switch (frame.commandCode()) {
    case protocol::CommandCode::Login:
      return HandleLoginAnswer(c, frame);
    case protocol::CommandCode::ReconnectAnswer:
      return HandleReconnectAnswer(c, frame);
    default:
      return c.commandRoutes().Dispatch(frame);
  }
}

}  // namespace session
