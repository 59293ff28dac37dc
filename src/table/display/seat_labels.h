#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string_view>

#include "platform/forms/color.h"
#include "protocol/user_record.h"

namespace table {

inline constexpr int kAvatarCount = 20;

// The ready-mark picture row of a player's gold: 0 below 20000, 1 below 60000, else 2.
int GoldTier(std::int64_t gold);

// The avatar index of an avatar code: "m3" gives 2, "w10" gives 19. A code of neither two nor three
// characters keeps the gold tier; digits that are no digits or give no avatar fall back to 0.
int AvatarIndex(std::string_view code, int goldTier);

// The nickname colour of a VIP level 0..6; none for any other level.
bool NicknameColor(int vip, forms::Color& color);


// Gives each seated woman and each seated man a distinct variant of the voice set "27", the slot
// drawn at random and moved to the first free one when taken.
void AssignSeatVoices(std::array<protocol::UserRecord, 5>& Detail, std::minstd_rand& random);

}  // namespace table
