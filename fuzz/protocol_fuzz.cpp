// Random frames through every reader, and random bytes through the SOCKS5 reply reader: no frame
// may crash a reader, and what a reader gives stays inside its field.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "protocol/chat_messages.h"
#include "protocol/command_frame.h"
#include "protocol/departure_messages.h"
#include "protocol/goods_messages.h"
#include "protocol/hand_messages.h"
#include "protocol/login_messages.h"
#include "protocol/seat_cards.h"
#include "protocol/seat_messages.h"
#include "protocol/session_messages.h"
#include "protocol/settlement_messages.h"
#include "protocol/socks5.h"
#include "protocol/table_messages.h"
#include "protocol/turn_messages.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

void ReadFrame(const protocol::CommandFrame& frame) {
  const protocol::LoginAnswer login = protocol::ReadLoginAnswer(frame);
  Check(login.welcomeGbk.size() <= 100);
  Check(!(login.accepted && login.startFailed));
  protocol::ReadReconnectAnswer(frame);
  protocol::ReadLoginFrame(frame);
  Check(protocol::ReadHandStart(frame).cards.size() <= protocol::kMaxSeatCards);
  Check(protocol::ReadShowHand(frame).cards.size() <= protocol::kMaxSeatCards);
  protocol::ReadShowHandAnswer(frame);
  protocol::ReadCallCard(frame);
  protocol::ReadCalledCardAnswer(frame);
  Check(protocol::ReadTurn(frame).playedCards.size() <= protocol::kMaxSeatCards);
  Check(protocol::ReadPlayOrPass(frame).cardIds.size() <= protocol::kMaxSeatCards);
  const protocol::SettlementPart part = protocol::ReadSettlementPart(frame);
  Check(part.remainingCards.size() <= protocol::kMaxSeatCards && part.partTextGbk.size() <= 20);
  const protocol::PlayerArrival arrival = protocol::ReadPlayerArrival(frame);
  Check(arrival.record.username.size() <= 32 && arrival.record.gold >= 0 && !arrival.record.code.empty());
  protocol::ActionOf(protocol::ReadTableNotice(frame));
  protocol::ReadTableAnimation(frame);
  Check(protocol::ReadPlayerDeparture(frame).loginName.size() <= 16);
  Check(protocol::ReadTableClosed(frame).noticeGbk.size() <= 201);
  Check(protocol::ReadReadyMark(frame).loginName.size() <= 16);
  protocol::IsReadyFrame(frame);
  protocol::ReadPropMessageKind(frame);
  protocol::ReadCarriedToken(frame);
  protocol::IsLeaveFrame(frame);
  protocol::IsPluginChatFrame(frame);
  const protocol::ChatMessage chat = protocol::ReadChatMessage(frame);
  Check(chat.senderLoginName.size() <= 16 && chat.textGbk.size() <= 201);
  protocol::ChatLineCarriesName(frame);
  protocol::IsReconnectLogin(frame);
  Check(protocol::ReadOwnGoodsList(frame).entries.size() <= protocol::kMaxOwnedGoodsEntries);
  protocol::ReadGoodsChange(frame);
  protocol::ReadGoldChange(frame);
  if (const auto ranking = protocol::ReadPrizeRanking(frame)) {
    // Each record takes at least 56 bytes of the frame after byte 18.
    Check(ranking->records.size() <= (protocol::kFrameSize - 19) / 56);
    for (const protocol::PrizeRankRecord& record : ranking->records) {
      Check(record.key >= 0 && record.gold >= 0 && record.cigarettes >= 0 && record.nicknameGbk.size() <= 25);
    }
  }
  if (const auto chip = protocol::ReadPrizeChip(frame)) Check(chip->textGbk.size() <= 239);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes(data, data + size);
  bytes.resize(protocol::kFrameSize);
  ReadFrame(protocol::CommandFrame(
      std::span<const std::uint8_t, protocol::kFrameSize>(bytes.data(), bytes.size())));

  const protocol::socks5::ConnectReply reply = protocol::socks5::ReadConnectReply({data, size});
  if (reply.state == protocol::socks5::ConnectReply::State::Whole) Check(reply.length <= size);
  protocol::socks5::ParseDottedIPv4({reinterpret_cast<const char*>(data), size});
  return 0;
}
