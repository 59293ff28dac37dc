#pragma once

#include "protocol/command_frame.h"

class Client;

namespace match {

// The tournament codes of 72 to 99; the configuration announce (80) and the goods, gold and prize
// codes have routes of their own.
void MatchMsgDecode(Client& c, const protocol::CommandFrame& frame);
// Code 47: the seat scores of the match-table mode.
void MsgDecode_47(Client& c, const protocol::CommandFrame& frame);
// Every tick: the tournament clock and its countdowns.
void refreshLeftTime(Client& c);

}  // namespace match
