#include "app/command_routes.h"

#include <cstddef>
#include <utility>

#include "app/client.h"
#include "chat/chat_routing.h"
#include "match/match_messages.h"
#include "props/plugin_messages.h"
#include "table/call_card.h"
#include "table/hand_start.h"
#include "table/player_arrival.h"
#include "table/player_departure.h"
#include "table/ready_removal.h"
#include "table/settlement.h"
#include "table/show_hand.h"
#include "table/table_notices.h"
#include "table/turn.h"

namespace app {
namespace {

using Code = protocol::CommandCode;
using Handler = void (*)(Client&, const protocol::CommandFrame&);

struct Route {
  Code code;
  Handler handler;
};

constexpr Route kRoutes[] = {
    {Code::HandStart, table::HandleHandStart},         {Code::ShowHand, table::HandleShowHand},
    {Code::CallCard, table::HandleCallCard},           {Code::Turn, table::HandleTurn},
    {Code::Settlement, table::HandleSettlementPart},   {Code::TableAnimation, table::HandleTableAnimation},
    {Code::ReadyOrLeave, table::HandleReadyOrRemoval}, {Code::Chat, chat::RouteChatFrame},
    {Code::PlayerArrival, table::HandlePlayerArrival}, {Code::PlayerDeparture, table::HandlePlayerDeparture},
    {Code::TableClosed, table::HandleTableClosed},     {Code::ReadyMark, table::HandleReadyMark},
    {Code::PropFromServer, props::HandPluginMessage},  {Code::PropMessage, props::HandPluginMessage},
    {Code::PropScores, props::HandlePropScores},       {Code::MatchSeatScores, match::MsgDecode_47},
};

}  // namespace

void CommandRoutes::Route(protocol::CommandCode code, Handler handler) {
  handlers_[static_cast<std::size_t>(code)] = std::move(handler);
}

void CommandRoutes::RouteRange(protocol::CommandCode first, protocol::CommandCode last,
                               const Handler& handler) {
  for (auto code = static_cast<std::size_t>(first); code <= static_cast<std::size_t>(last); ++code) {
    handlers_[code] = handler;
  }
}

void CommandRoutes::RouteOthers(Handler handler) {
  others_ = std::move(handler);
}

void CommandRoutes::Dispatch(const protocol::CommandFrame& frame) const {
  const Handler& handler = handlers_[static_cast<std::size_t>(frame.commandCode())];
  if (handler) {
    handler(frame);
  } else if (others_) {
    others_(frame);
  }
}

void FillCommandRoutes(Client& c, CommandRoutes& routes) {
  const auto bound = [&c](Handler handler) {
    return [&c, handler](const protocol::CommandFrame& frame) { handler(c, frame); };
  };
  for (const Route& route : kRoutes) routes.Route(route.code, bound(route.handler));
  routes.RouteRange(Code::MatchSignUp, Code::MatchReserved99, bound(match::MatchMsgDecode));
  routes.RouteOthers(bound(props::HandPluginMessage));
}

}  // namespace app
