#pragma once

#include <optional>
#include <vector>

#include "cards/play_type.h"
#include "server/pack.h"

// The card rules as the table applies them to every seat, robot or client.
namespace server {

// A play on the table: its type and its cards in play order. Type Invalid: the seat to act leads.
struct Play {
  cards::PlayType type = cards::PlayType::Invalid;
  Hand cards;
};

// The selection (in hand order) as a play that may follow `table`, or nothing when it is no play or
// does not beat the table.
std::optional<Play> ClassifyPlay(Hand selection, const Play& table);

// A robot's choice: the lead group when it leads, else the first hint that beats the table; nothing
// is a pass.
std::optional<Play> ChooseRobotPlay(const Hand& hand, const Play& table);

// The card a seat calls when it does not choose: the highest identical pair below the jokers, rank 8
// left out; 0 when there is none.
cards::CardValue DefaultCalledCard(const Hand& hand);
// Whether a seat may call this card: held at least twice, no joker, no 8 of suit 8.
bool MayCallCard(const Hand& hand, cards::CardValue card);
bool SameCard(cards::CardValue a, cards::CardValue b);

// Takes the cards of a play out of the hand by card id.
void RemoveCards(Hand& hand, const Hand& played);

}  // namespace server
