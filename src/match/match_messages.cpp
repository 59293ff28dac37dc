#include "match/match_messages.h"

namespace match {

void MatchMsgDecode(Client&, const session::CommandFrame&) {}

void MsgDecode_47(Client&, const session::CommandFrame&) {}

void refreshLeftTime(Client&) {}

}  // namespace match
