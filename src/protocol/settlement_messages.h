#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/command_frame.h"

// Command 9: one seat's part of the settlement of a hand; five parts settle it.
namespace protocol {

inline constexpr std::uint8_t kSeatWon = 1;   // SettlementPart::outcome
inline constexpr std::uint8_t kSeatLost = 2;  // SettlementPart::outcome, and the sign of a negative subtotal

struct SettlementPart {
  std::uint8_t seatBit = 0;
  std::uint32_t roomBase = 0;                   // room base stake, below 2^31
  std::uint8_t moneyWord = 0;                   // 1: the money is named in gold coins, else in gold bars
  std::vector<std::uint32_t> remainingCards{};  // the cards the seat still holds
  std::uint64_t total = 0;                      // the seat's total of the hand, its sign given by outcome
  std::uint8_t outcome = 0;                     // kSeatWon or kSeatLost
  std::uint64_t finalAmount = 0;                // the money the seat wins or loses
  std::array<std::uint8_t, 6> bonusCounts{};    // twelve 4-bit counters, low nibble first
  std::uint8_t levelNumber = 0;                 // 1..40; other values leave the level label
  std::uint8_t fanCount = 0;
  std::uint8_t seatMark = 0;      // 1: the name is shown in blue and the round mark set
  std::string partTextGbk{};      // up to 20 GBK bytes
  std::uint8_t subtotalSign = 0;  // 1 positive, 2 negative, other: subtotal counts as 0
  std::uint64_t subtotal = 0;     // before the wealth multiple
};
SettlementPart ReadSettlementPart(const CommandFrame& frame);
CommandFrame MakeSettlementFrame(const SettlementPart& part);

}  // namespace protocol
