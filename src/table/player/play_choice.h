#pragma once

#include <span>

#include "cards/card_value.h"
#include "cards/play_type.h"
#include "protocol/turn_messages.h"

namespace table {

// What the raised cards make when the player plays them.
enum class PlayVerdict {
  NothingRaised,  // nothing is shown, sent or changed
  NotAPlay,       // the cards fit no play type
  TooWeak,        // they do not beat the play on the table
  Play,
};

struct PlayChoice {
  PlayVerdict verdict = PlayVerdict::NothingRaised;
  // For a Play: the command 7 to send, without the seat and optcheck that the senders add.
  protocol::PlayOrPass play;
};

// Classifies the raised cards (in hand order) and checks them against the play to beat;
// formerType Invalid means the own seat leads and any play goes. The card ids follow the play
// order of the classified cards (triples before pairs), each id taken once.
PlayChoice ChoosePlay(std::span<const cards::CardValue> raised, cards::PlayType formerType,
                      std::span<const cards::CardValue> formerCards);

}  // namespace table
