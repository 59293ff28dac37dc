/*
 * Builds and recognises the own seat's leave and ready frames, builds the keep-alive, and converts
 * the hand start in both directions. Leave and ready share one command and differ in byte 15. Card
 * lists pass through the seat card functions, which bound them to the frame.
 */
#include "protocol/session_messages.h"

#include "protocol/seat_cards.h"

namespace protocol {
namespace {

constexpr std::size_t kReadyOrLeaveAt = 15;
constexpr std::uint8_t kLeave = 0;
constexpr std::uint8_t kReady = 1;
constexpr std::size_t kCardCountAt = 8;
constexpr std::size_t kLandlordAt = 15;
constexpr std::size_t kHandCardsAt = 16;
constexpr std::size_t kPropKindAt = 8;
constexpr std::uint16_t kPropKindUnit = 8;

bool CarriesToken(int code) {
  return code != 19 && code != 29 && !(code >= 71 && code <= 99);
}

}  // namespace

std::optional<SessionToken> ReadCarriedToken(const CommandFrame& frame) {
  if (!CarriesToken(static_cast<int>(frame.commandCode()))) return std::nullopt;
  return frame.token();
}

CommandFrame MakeKeepAliveFrame(std::uint8_t ownSeatBit) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::KeepAlive);
  frame.setSeatBits(ownSeatBit);
  return frame;
}

CommandFrame MakeLeaveFrame(std::uint8_t ownSeatBit, SessionToken token) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::ReadyOrLeave);
  frame.setSeatBits(ownSeatBit);
  frame.setU8(kReadyOrLeaveAt, kLeave);
  frame.setToken(token);
  return frame;
}

bool IsLeaveFrame(const CommandFrame& frame) {
  // Meant for frames coming from a client: in the server's command 16 the same 0 in byte 15 is the
  // kind kTablePreparation.
  return frame.commandCode() == CommandCode::ReadyOrLeave && frame.u8(kReadyOrLeaveAt) == kLeave;
}

CommandFrame MakeReadyFrame(std::uint8_t ownSeatBit) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::ReadyOrLeave);
  frame.setSeatBits(ownSeatBit);
  frame.setU8(kReadyOrLeaveAt, kReady);
  return frame;
}

CommandRecord MakeReadyRecord(std::uint8_t ownSeatBit) {
  CommandRecord record;
  record.command = static_cast<std::int16_t>(CommandCode::ReadyOrLeave);
  record.bytes[1] = ownSeatBit;
  record.values[3] = kReady;
  return record;
}

bool IsReadyFrame(const CommandFrame& frame) {
  return frame.commandCode() == CommandCode::ReadyOrLeave && frame.u8(kReadyOrLeaveAt) == kReady;
}

HandStart ReadHandStart(const CommandFrame& frame) {
  HandStart start;
  start.sessionNumber = frame.resumeNumber();
  start.cardCount = frame.u8(kCardCountAt);
  start.seatBit = frame.seatBits();
  start.landlordSeatBit = frame.u8(kLandlordAt) & 31;
  // cardCount stays as sent while the list is cut, so a count byte of 200 gives at most 38 cards;
  // use cards.size() to walk the list.
  start.cards = ReadSeatCards(frame, kHandCardsAt, start.cardCount);
  return start;
}

CommandFrame MakeHandStartFrame(const HandStart& start) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::HandStart);
  frame.setSeatBits(start.seatBit);
  // The count is taken from cardCount, not from the list, so the two must agree: ReadHandStart
  // reads as many values as this byte says, within its limits.
  frame.setU8(kCardCountAt, start.cardCount);
  frame.setU8(kLandlordAt, start.landlordSeatBit);
  WriteSeatCards(frame, kHandCardsAt, start.cards);
  frame.setResumeNumber(start.sessionNumber);
  return frame;
}

std::uint16_t ReadPropMessageKind(const CommandFrame& frame) {
  // Integer division drops the remainder: the bytes 0x00 0x18 are 24 and give kind 3, and 31 gives
  // 3 as well.
  return frame.u16be(kPropKindAt) / kPropKindUnit;
}

}  // namespace protocol
