/*
 * Sends each server frame to the login answer, the reconnect answer or the program's routes. The
 * token is stored before the switch, so the chosen handler already finds it in the session data.
 */
#include "session/dispatcher.h"

#include "session/carried_token.h"
#include "session/login_answer.h"
#include "session/reconnect.h"
#include "session/session.h"

namespace session {

void DispatchServerMessage(Session& s, const protocol::CommandFrame& frame, bool newerTokenSeen) {
  KeepCarriedToken(s.data, frame, newerTokenSeen);
  switch (frame.commandCode()) {
    case protocol::CommandCode::Login:
      return HandleLoginAnswer(s, frame);
    case protocol::CommandCode::ReconnectAnswer:
      return HandleReconnectAnswer(s, frame);
    default:
      return s.events.Dispatch(frame);
  }
}

}  // namespace session
