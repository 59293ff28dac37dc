#pragma once

#include "protocol/command_frame.h"

class Client;

namespace table {

// Collects one settlement part of the hand; the part that completes the hand settles it: the
// score sheet, the Hero row, the players' money and counters, the seat marks, then the end of the
// hand. Called by the dispatcher per part, and by the main loop with the part the plug-in held.
void HandleRoundSettlement(Client& c, const protocol::CommandFrame& frame);

}  // namespace table
