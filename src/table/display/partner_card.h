#pragma once

#include "protocol/command_frame.h"
#include "table/seat_record.h"

namespace table {

// BuildPartnerCardCommand: the call made for the player when the call-card countdown runs out.
// The card is the first of two neighbouring identical cards (same rank and suit) of the own hand
// below the jokers and not of rank 8; 0 without one. The frame goes out all the same.
protocol::CommandFrame BuildPartnerCardCommand(const SeatRecord& own);

}  // namespace table
