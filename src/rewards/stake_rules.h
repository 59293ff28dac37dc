#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "match/match_config.h"

// The stake per hand: its limit by room class, the rules that keep the stake box valid, and the
// default stake remembered per login name.
namespace rewards {

inline constexpr std::int32_t kStakeLimitWithoutRows = 99;

// The room class of a chipKey: chipKey / 65536 rounded (halves to even), modulo 256.
int StakeLimitKey(std::int64_t chipKey);
// The most cigarettes one hand may stake: the row whose key reads as the room class, else the row
// "other", else 0; 99 without rows. Never below 0.
std::int32_t StakeLimit(std::int64_t chipKey, std::span<const match::RoomChip> rows);

struct StakeBox {
  std::string text;             // a whole number from 0 to the smaller of the limit and the owned count, or ""
  bool offersPurchase = false;  // the stake reached the owned count: the purchase dialog is offered
};
// The stake box after a change of its text: leading number, truncated, at least 1, at most the
// limit, at most the cigarettes owned.
StakeBox NormaliseStake(std::string_view text, std::int32_t limit, std::int32_t owned);
// The box at a ready or a goods message: the default stake, 1 when fewer are owned, 0 with none.
StakeBox SyncStake(std::int16_t defaultStake, std::int32_t owned, std::int32_t limit);
bool CanCommitStake(double stake, std::int32_t limit, std::int32_t owned);

// A stored default stake held to 1..32767.
std::int16_t DefaultStakeOf(double stored);

}  // namespace rewards
