#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cards/card_value.h"
#include "protocol/command_frame.h"

// Server frames of a hand, built with the protocol writers, for tests and benchmarks.

// 31 distinct cards in no order: ranks 3..15 of several suits and both jokers.
std::vector<std::uint32_t> DealtCards();
// Command 1 dealing DealtCards() to the seat, with the landlord at landlordSeatBit.
protocol::CommandFrame DealFrame(std::uint8_t seatBit, std::uint8_t landlordSeatBit,
                                 const std::vector<std::uint32_t>& cards = DealtCards());
// Command 1 with the landlord's seven extra cards for the seat.
protocol::CommandFrame ExtraCardsFrame(std::uint8_t seatBit, const std::vector<std::uint32_t>& cards);
// Command 20: a player under the login name arrives at arrivingSeatBit; ownSeatBit is the receiver's.
protocol::CommandFrame ArrivalFrame(std::uint8_t ownSeatBit, std::uint8_t arrivingSeatBit,
                                    const std::string& uid);

std::vector<std::uint32_t> Values(std::initializer_list<cards::CardValue> cards);
