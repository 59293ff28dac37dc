#include "protocol/session_messages.h"

namespace protocol {
namespace {

constexpr std::size_t kReadyOrLeaveAt = 15;
constexpr std::uint8_t kLeave = 0;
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
  return frame.commandCode() == CommandCode::ReadyOrLeave && frame.u8(kReadyOrLeaveAt) == kLeave;
}

HandStart ReadHandStart(const CommandFrame& frame) {
  return {frame.resumeNumber()};
}

std::uint16_t ReadPropMessageKind(const CommandFrame& frame) {
  return frame.u16be(kPropKindAt) / kPropKindUnit;
}

}  // namespace protocol
