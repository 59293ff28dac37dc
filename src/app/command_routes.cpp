#include "app/command_routes.h"

#include <cstddef>
#include <utility>

#include "app/client.h"
#include "chat/chat_routing.h"
#include "match/match_messages.h"
#include "props/plugin_messages.h"
#include "protocol/departure_messages.h"
#include "protocol/hand_messages.h"
#include "protocol/seat_messages.h"
#include "protocol/session_messages.h"
#include "protocol/table_messages.h"
#include "protocol/turn_messages.h"
#include "table/handlers/call_card.h"
#include "table/handlers/hand_start.h"
#include "table/handlers/player_arrival.h"
#include "table/handlers/player_departure.h"
#include "table/handlers/ready_removal.h"
#include "table/handlers/settlement.h"
#include "table/handlers/show_hand.h"
#include "table/handlers/table_notices.h"
#include "table/handlers/turn.h"

namespace app {
namespace {

using Code = protocol::CommandCode;
using Entry = void (*)(Client&, const protocol::CommandFrame&);

struct RouteEntry {
  Code code;
  Entry entry;
};

template <auto Read, auto Handle>
void DecodeThenHandle(Client& c, const protocol::CommandFrame& frame) {
  Handle(c, Read(frame));
}

// The route of a command whose frame its reader decodes before its handler sees the message.
template <auto Read, auto Handle>
constexpr RouteEntry Route(Code code) {
  return {code, &DecodeThenHandle<Read, Handle>};
}

constexpr RouteEntry kRoutes[] = {
    Route<protocol::ReadHandStart, table::HandleHandStart>(Code::HandStart),
    Route<protocol::ReadShowHand, table::HandleShowHand>(Code::ShowHand),
    Route<protocol::ReadCallCard, table::HandleCallCard>(Code::CallCard),
    Route<protocol::ReadTurn, table::HandleTurn>(Code::Turn),
    Route<protocol::ReadTableAnimation, table::HandleTableAnimation>(Code::TableAnimation),
    Route<protocol::ReadTableNotice, table::HandleReadyOrRemoval>(Code::ReadyOrLeave),
    Route<protocol::ReadPlayerArrival, table::HandlePlayerArrival>(Code::PlayerArrival),
    Route<protocol::ReadPlayerDeparture, table::HandlePlayerDeparture>(Code::PlayerDeparture),
    Route<protocol::ReadTableClosed, table::HandleTableClosed>(Code::TableClosed),
    Route<protocol::ReadReadyMark, table::HandleReadyMark>(Code::ReadyMark),
    // The settlement part is parked whole while the plug-in settles the hand.
    {Code::Settlement, table::HandleSettlementPart},
    // A chat frame is either a chat line or a plug-in's frame, whose bytes are the message.
    {Code::Chat, chat::RouteChatFrame},
    {Code::PropFromServer, props::HandPluginMessage},
    {Code::PropMessage, props::HandPluginMessage},
    {Code::PropScores, props::HandlePropScores},
    {Code::MatchSeatScores, match::MsgDecode_47},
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
  const auto bound = [&c](Entry entry) {
    return [&c, entry](const protocol::CommandFrame& frame) { entry(c, frame); };
  };
  for (const RouteEntry& route : kRoutes) routes.Route(route.code, bound(route.entry));
  routes.RouteRange(Code::MatchSignUp, Code::MatchReserved99, bound(match::MatchMsgDecode));
  routes.RouteOthers(bound(props::HandPluginMessage));
}

}  // namespace app
