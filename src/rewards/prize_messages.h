#pragma once

#include "protocol/command_frame.h"

class Client;

namespace rewards {

// Command 95: the prize pool, notices, marquee lines, the draw and jade result of a hand and the
// table's wealth multiple. A text that does not carry what its type needs changes nothing.
void ReceivePrizeChip(Client& c, const protocol::CommandFrame& frame);

}  // namespace rewards
