#pragma once

#include "protocol/hand_messages.h"

class Client;

namespace table {

// Command 3: the show-hand question to a seat, or a seat's shown hand.
void HandleShowHand(Client& c, const protocol::ShowHand& showHand);

}  // namespace table
