#include "session/dispatcher.h"

#include "app/client.h"
#include "session/carried_token.h"
#include "session/login_answer.h"
#include "session/reconnect.h"

namespace session {

void DispatchServerMessage(Client& c, const protocol::CommandFrame& frame, bool newerTokenSeen) {
  KeepCarriedToken(c.data, frame, newerTokenSeen);
  RouteServerMessage(c, frame);
}

void RouteServerMessage(Client& c, const protocol::CommandFrame& frame) {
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
