#pragma once

#include "protocol/command_frame.h"

namespace session {

struct Session;

// Command 18, the login answer. The program takes its share through LoginAnswered; a refusal ends
// the process.
void HandleLoginAnswer(Session& s, const protocol::CommandFrame& frame);

}  // namespace session
