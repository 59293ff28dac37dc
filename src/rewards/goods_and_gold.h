#pragma once

#include "protocol/command_frame.h"

class Client;

namespace rewards {

// The server's news of the player's goods (85, 86) and of the players' gold (91, 92); false for
// any other command.
bool DecodeGoodsAndGold(Client& c, const protocol::CommandFrame& frame);

// The wealth multiple as the tooltip of its picture and label, while the table has one.
void WealthTip_MouseMove(Client& c);

}  // namespace rewards
