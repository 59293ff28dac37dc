#pragma once

#include <string>

#include "protocol/command_frame.h"

// Command 21: a player leaves the table.
namespace protocol {

struct PlayerDeparture {
  // The leaving player's login name, one byte per character, at most 16. Its first byte is taken
  // even when it is zero, so such a name matches no seat; a first byte that the shift would take
  // below zero gives an empty name.
  std::string loginName;
  bool firstByteShifted = false;     // byte 8 = 1: the name's first byte is sent one higher
  bool shortReadyCountdown = false;  // byte 11 = 1: the ready countdown runs 10 s instead of 15
};
PlayerDeparture ReadPlayerDeparture(const CommandFrame& frame);
// A shifted name is written one higher in its first byte; a name that cannot be (empty, or a
// first byte of 255) goes unshifted.
CommandFrame MakePlayerDepartureFrame(const PlayerDeparture& departure);

}  // namespace protocol
