#pragma once

#include <cstdint>
#include <optional>

#include "protocol/command_frame.h"

// The frames of the session itself: the token every server frame may carry, the keep-alive, the
// leave and the SessionNumber of the hand start.
namespace protocol {

// The SessionToken of a server frame; nothing from chat (19), the reconnect answer (29) and the
// tournament, goods and prize messages (71 to 99), which carry no token of ours.
std::optional<SessionToken> ReadCarriedToken(const CommandFrame& frame);

// Command 24 for the own seat.
CommandFrame MakeKeepAliveFrame(std::uint8_t ownSeatBit);
// Command 16 with byte 15 = 0 for the own seat: the own seat leaves the table.
CommandFrame MakeLeaveFrame(std::uint8_t ownSeatBit, SessionToken token);
bool IsLeaveFrame(const CommandFrame& frame);

// Command 1, as far as the session reads it: the number the reconnect login returns.
struct HandStart {
  std::uint32_t sessionNumber = 0;
};
HandStart ReadHandStart(const CommandFrame& frame);

// Command 45 from the client: the props plug-in's message kind.
std::uint16_t ReadPropMessageKind(const CommandFrame& frame);

}  // namespace protocol
