#include "match/match_messages.h"

namespace match {

void MatchMsgDecode(Client&, const protocol::CommandFrame&) {}

void MsgDecode_47(Client&, const protocol::CommandFrame&) {}

void refreshLeftTime(Client&) {}

}  // namespace match
