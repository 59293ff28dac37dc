#pragma once

#include <string>
#include <string_view>

#include "protocol/command_frame.h"

namespace session {

struct Session;

// Builds the LoginFrame from the own login name (GBK) and the GBK password, then wipes the password.
// False when either does not fit its field: start-up then takes its failure path.
bool BuildLoginFrame(protocol::CommandFrame& loginFrame, std::string_view gbkOwnName,
                     std::string& gbkPassword);

// Sends the LoginFrame straight through the socket with the current SessionToken (the caller has
// told the hall with 0x303 first): command 28 as
// ReconnectServer made it inside the reconnect flow, else command 18 without a SessionNumber.
void WriteLoginFrame(Session& s);

}  // namespace session
