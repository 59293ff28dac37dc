#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/chat_messages.h"
#include "protocol/command_frame.h"

// The frames of the session itself: the token every server frame may carry, the keep-alive, the
// leave and ready answers, and the hand start (command 1).
namespace protocol {

// The SessionToken of a server frame; nothing from chat (19), the reconnect answer (29) and the
// tournament, goods and prize messages (71 to 99), which carry no token of ours.
std::optional<SessionToken> ReadCarriedToken(const CommandFrame& frame);

// Command 24 for the own seat.
CommandFrame MakeKeepAliveFrame(std::uint8_t ownSeatBit);
// Command 16 with byte 15 = 0 for the own seat: the own seat leaves the table.
CommandFrame MakeLeaveFrame(std::uint8_t ownSeatBit, SessionToken token);
bool IsLeaveFrame(const CommandFrame& frame);
// Command 16 with byte 15 = 1: the own seat is ready for the next hand.
CommandFrame MakeReadyFrame(std::uint8_t ownSeatBit);
bool IsReadyFrame(const CommandFrame& frame);
// The ready command as a record: the own seat in byte 6 and 1 in the last value (byte 15).
CommandRecord MakeReadyRecord(std::uint8_t ownSeatBit);

// Command 1: the deal (cardCount 31) or the landlord's seven extra cards (cardCount 7).
inline constexpr std::uint8_t kDealCardCount = 31;
inline constexpr std::uint8_t kExtraCardCount = 7;
struct HandStart {
  std::uint32_t sessionNumber = 0;  // returned by the reconnect login
  std::uint8_t cardCount = 0;       // byte 8 as sent
  std::uint8_t seatBit = 0;         // the seat the cards belong to
  std::uint8_t landlordSeatBit = 0;
  std::vector<std::uint32_t> cards{};  // cardCount values, at most what a seat holds
};
HandStart ReadHandStart(const CommandFrame& frame);
// Every command 1 but the landlord's extra cards begins a new hand, dealt or not: the settlement
// parts that follow are that hand's.
inline bool BeginsHand(const HandStart& start) {
  return start.cardCount != kExtraCardCount;
}
inline bool Deals(const HandStart& start) {
  return start.cardCount == kDealCardCount;
}
CommandFrame MakeHandStartFrame(const HandStart& start);

// Command 45 from the client: the props plug-in's message kind.
std::uint16_t ReadPropMessageKind(const CommandFrame& frame);

}  // namespace protocol
