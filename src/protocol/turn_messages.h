#pragma once

#include <cstdint>
#include <vector>

#include "protocol/command_frame.h"

// The turns of a hand: the server's turn prompt (command 6) and the client's play or pass (command 7).
namespace protocol {

inline constexpr std::uint8_t kTrickLead = 1;     // Turn::trickState: a new trick, the seat must play
inline constexpr std::uint8_t kTrickFollow = 3;   // Turn::trickState: play or pass
inline constexpr std::uint8_t kTrickReset = 9;    // Turn::trickState: the play to beat is reset
inline constexpr std::uint8_t kTrickNoTurn = 10;  // Turn::trickState: the table is cleared, no turn opens

// Command 6 from the server.
struct Turn {
  std::uint8_t actedSeatBit = 0;             // the seat whose play or pass this frame reports
  std::uint8_t optcheck = 0;                 // turn check byte, echoed in the answer; 0 opens no own turn
  std::uint8_t turnSeatBit = 0;              // the seat to act now, unmasked: it is compared as a whole byte
  std::uint8_t trickState = 0;               // kTrick*; other values below 10 are a turn with a pass button
  std::uint8_t playType = 0;                 // PlayType code of the play reported
  std::vector<std::uint32_t> playedCards{};  // empty: the acting seat passed
  std::uint8_t turnSeconds = 0;
};
Turn ReadTurn(const CommandFrame& frame);
CommandFrame MakeTurnFrame(const Turn& turn);

// Command 7 from the client. A play carries card ids (bits 24..31 of each value) in play order.
inline constexpr std::uint8_t kPassAnswer = 1;
inline constexpr std::uint8_t kPlayAnswer = 2;
struct PlayOrPass {
  std::uint8_t seatBit = 0;
  std::uint8_t optcheck = 0;  // the sender fills it in from the last own turn
  std::uint8_t answer = 0;    // kPassAnswer or kPlayAnswer
  std::uint8_t playType = 0;
  std::vector<std::uint8_t> cardIds{};
};
PlayOrPass ReadPlayOrPass(const CommandFrame& frame);
CommandFrame MakePlayOrPassFrame(const PlayOrPass& answer);

}  // namespace protocol
