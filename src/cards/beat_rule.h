#pragma once

#include <span>

#include "cards/card_value.h"
#include "cards/play_type.h"

namespace cards {

// Whether a classified selection beats the play on the table (server order). Bombs beat every
// lower code; otherwise only the same type and count with a higher first card wins, except that
// triples with pairs (5, 6, 8) compare their first triple at any count.
bool CanBeatPlay(std::span<const CardValue> cards, PlayType type, std::span<const CardValue> prevCards,
                 PlayType prevType);

}  // namespace cards
