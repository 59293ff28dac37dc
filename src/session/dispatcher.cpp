#include "session/dispatcher.h"

#include "app/client.h"
#include "match/match_messages.h"
#include "protocol/session_messages.h"
#include "session/handlers/call_card.h"
#include "session/handlers/chat_routing.h"
#include "session/handlers/hand_start.h"
#include "session/handlers/player_arrival.h"
#include "session/handlers/player_departure.h"
#include "session/handlers/ready_removal.h"
#include "session/handlers/settlement.h"
#include "session/handlers/show_hand.h"
#include "session/handlers/table_notices.h"
#include "session/handlers/turn.h"
#include "session/login.h"
#include "session/reconnect.h"

namespace session {
namespace {

bool IsMatchCode(int code) {
  return code >= 72 && code <= 99;
}

void ToPlugin(Client& c, const protocol::CommandFrame& frame) {
  if (c.props.Prop_State > 0) c.propsPlugin().Rec_MSG(frame);
}

}  // namespace

void DispatchServerMessage(Client& c, const protocol::CommandFrame& frame, bool newerTokenSeen) {
  const int code = static_cast<int>(frame.commandCode());
  const auto token = protocol::ReadCarriedToken(frame);
  if (token && !newerTokenSeen) c.data.SessionToken = *token;

  switch (static_cast<protocol::CommandCode>(code)) {
    case protocol::CommandCode::HandStart:
      return HandleHandStart(c, frame);
    case protocol::CommandCode::CallCard:
      return HandleCallCard(c, frame);
    case protocol::CommandCode::ShowHand:
      return HandleShowHand(c, frame);
    case protocol::CommandCode::Turn:
      return HandleTurn(c, frame);
    case protocol::CommandCode::Settlement:
      return HandleSettlementPart(c, frame);
    case protocol::CommandCode::TableAnimation:
      return HandleTableAnimation(c, frame);
    case protocol::CommandCode::ReadyOrLeave:
      return HandleReadyOrRemoval(c, frame);
    case protocol::CommandCode::Login:
      return HandleLoginAnswer(c, frame);
    case protocol::CommandCode::Chat:
      return RouteChatFrame(c, frame);
    case protocol::CommandCode::PlayerArrival:
      return HandlePlayerArrival(c, frame);
    case protocol::CommandCode::PlayerDeparture:
      return HandlePlayerDeparture(c, frame);
    case protocol::CommandCode::TableClosed:
      return HandleTableClosed(c, frame);
    case protocol::CommandCode::ReadyMark:
      return HandleReadyMark(c, frame);
    case protocol::CommandCode::ReconnectAnswer:
      return HandleReconnectAnswer(c, frame);
    case protocol::CommandCode::PropFromServer:
    case protocol::CommandCode::PropMessage:
      return ToPlugin(c, frame);
    case protocol::CommandCode::PropScores:
      if (c.props.Prop_State > 0) c.props.Prop_HasRecvPropScore = true;
      return ToPlugin(c, frame);
    case protocol::CommandCode::MatchSeatScores:
      return match::MsgDecode_47(c, frame);
    default:
      if (IsMatchCode(code)) return match::MatchMsgDecode(c, frame);
      return ToPlugin(c, frame);
  }
}

}  // namespace session
