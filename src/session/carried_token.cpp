/*
 * Stores a frame's token in the session data only if the frame yields one.
 */
#include "session/carried_token.h"

#include "protocol/session_messages.h"

namespace session {

void KeepCarriedToken(SessionData& d, const protocol::CommandFrame& frame, bool newerTokenSeen) {
  const auto token = protocol::ReadCarriedToken(frame);
  if (token && !newerTokenSeen) d.SessionToken = *token;
}

}  // namespace session
