#pragma once

#include "table/player/own_hand_cards.h"

class Client;

namespace table {

// The own hand with its pictures and resting line.
OwnHandCards OwnHandOf(Client& c);

// A press on a card of the own hand: the left button raises or lowers it (at any time), the right
// button plays the raised cards during the own turn.
void cardImage0_MouseDown(Client& c, int Index, int Button);
// A right press on the table surface or its background picture during the own turn plays; the
// surface waits for the login, the background picture does not. Any press on the surface hides the
// quick phrases and the chat history first, and the score sheet and the scoreboard last, unless it
// was a play refused for want of the login.
void Pic1_MouseDown(Client& c, int Button);
void Pic2_MouseDown(Client& c, int Button);

// Plays the raised cards: refused with the notice when they make no play or do not beat the table,
// otherwise the own turn closes on the screen and, while a play may be sent, command 7 goes out.
// The hand itself changes only when the server reports the play.
void PlaySelectedCards(Client& c);

}  // namespace table
