#pragma once

#include "protocol/command_frame.h"

class Client;

namespace props {

// Commands 44 and 45, and every command nobody else handles: the loaded plug-in takes them.
void HandPluginMessage(Client& c, const protocol::CommandFrame& frame);
// Command 46: the prop scores of a hand, which the settlement waits for.
void HandlePropScores(Client& c, const protocol::CommandFrame& frame);

}  // namespace props
