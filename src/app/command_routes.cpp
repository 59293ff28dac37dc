/*
 * Maps command codes to function pointers and calls the right one for an arriving frame.
 * FillCommandRoutes writes single routes, the tournament range and a catch-all into a table of 256
 * slots; Dispatch then looks up the frame's code and calls what it finds. Some handlers get a
 * message already decoded by a typed reader, the others the whole frame. Later writes replace
 * earlier ones, so the order of filling decides who gets a code.
 */
#include "app/command_routes.h"

#include <cstddef>

#include "chat/chat_routing.h"
#include "client/client.h"
#include "match/config_announce.h"
#include "match/match_messages.h"
#include "props/plugin_messages.h"
#include "protocol/departure_messages.h"
#include "protocol/goods_messages.h"
#include "protocol/hand_messages.h"
#include "protocol/seat_messages.h"
#include "protocol/session_messages.h"
#include "protocol/table_messages.h"
#include "protocol/turn_messages.h"
#include "rewards/goods_and_gold.h"
#include "rewards/prize_messages.h"
#include "rewards/prize_ranking_popup.h"
#include "rewards/rewards.h"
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
using Entry = CommandRoutes::Handler;

struct RouteEntry {
  Code code;
  Entry entry;
};

// Reader and handler are template arguments, so each pair yields a function of its own whose plain
// address fits Handler. Nothing has to be stored besides the pointer, and the tables below can be
// constexpr.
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

// The goods, gold and prize codes and the configuration announce lie in the tournament range.
constexpr RouteEntry kRoutesInTournamentRange[] = {
    {Code::MatchConfig, AnnounceMatchConfig},
    Route<protocol::ReadOwnGoodsList, rewards::HandleOwnGoodsList>(Code::OwnGoodsList),
    Route<protocol::ReadGoodsChange, rewards::HandleGoodsChange>(Code::GoodsChange),
    Route<protocol::ReadGoldChange, rewards::HandleOwnGoldChange>(Code::OwnGoldChange),
    Route<protocol::ReadGoldChange, rewards::HandleOtherGoldChange>(Code::OtherGoldChange),
    {Code::PrizeRanking, rewards::ParsePrizeRanking},
    {Code::PrizeChip, rewards::ReceivePrizeChip},
};

}  // namespace

void CommandRoutes::Route(protocol::CommandCode code, Handler handler) {
  // The code is the index and is not checked, so it must be below 256. A null handler gives the
  // code back to the catch-all.
  handlers_[static_cast<std::size_t>(code)] = handler;
}

void CommandRoutes::RouteRange(protocol::CommandCode first, protocol::CommandCode last, Handler handler) {
  // Both ends are routed, and a first beyond last routes nothing. Counting in std::size_t lets the
  // loop end even when last is 255, where an eight-bit counter would wrap to 0.
  for (auto code = static_cast<std::size_t>(first); code <= static_cast<std::size_t>(last); ++code) {
    handlers_[code] = handler;
  }
}

void CommandRoutes::RouteOthers(Handler handler) {
  others_ = handler;
}

CommandRoutes::Handler CommandRoutes::HandlerOf(protocol::CommandCode code) const {
  const Handler handler = handlers_[static_cast<std::size_t>(code)];
  return handler ? handler : others_;
}

void CommandRoutes::Dispatch(Client& c, const protocol::CommandFrame& frame) const {
  // With neither a route nor a catch-all the frame is dropped silently.
  if (const Handler handler = HandlerOf(frame.commandCode())) handler(c, frame);
}

void AnnounceMatchConfig(Client& c, const protocol::CommandFrame& frame) {
  // A Handler takes only the client and the frame, so this wrapper supplies the goods catalogue as
  // the third argument of the function of the same name in match.
  match::AnnounceMatchConfig(c, frame, c.rewards().state.goods.Goods);
}

void FillCommandRoutes(CommandRoutes& routes) {
  for (const RouteEntry& route : kRoutes) routes.Route(route.code, route.entry);
  // The range must be written before the second table. It fills every slot from MatchSignUp to
  // MatchReserved99, and the goods, gold and prize routes then replace their own slots; the other
  // way round, OwnGoodsList would end up at MatchMsgDecode.
  routes.RouteRange(Code::MatchSignUp, Code::MatchReserved99, match::MatchMsgDecode);
  for (const RouteEntry& route : kRoutesInTournamentRange) routes.Route(route.code, route.entry);
  routes.RouteOthers(props::HandPluginMessage);
}

}  // namespace app
