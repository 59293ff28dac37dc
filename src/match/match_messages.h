#pragma once

#include "protocol/command_frame.h"

class Client;

namespace match {

// Codes 72 to 99: tournament, goods, gold and prize messages.
void MatchMsgDecode(Client& c, const protocol::CommandFrame& frame);
// Code 47: the seat scores of the match-table mode.
void MsgDecode_47(Client& c, const protocol::CommandFrame& frame);
// Every tick: the tournament clock and its countdowns.
void refreshLeftTime(Client& c);

}  // namespace match
