#pragma once

#include <cstdint>

class LoopbackTable;
class TablePlayer;

// What the player did in one hand.
struct HandMoves {
  int showHandAnswers = 0;
  int calledCards = 0;
  int ownTurns = 0;
  int turnsRunOut = 0;  // left to the table's automatic action
  int leadsByMouse = 0;
  int hintedPlays = 0;  // the hint button, then the play button unless it passed
  int passes = 0;
};

// Plays one hand through the controls, from the deal to its settlement: answers the show-hand
// question (showing the hand or not), calls a card when asked, lets the first own turn run out,
// then leads alternately with the mouse and the hint, and follows alternately with the hint and a
// pass. Stops early, with a failure, when the table stops asking, the server reports a fault or the
// table window is minimised.
HandMoves PlayHand(LoopbackTable& table, TablePlayer& player, bool showHand);

// A server seed whose first hand makes the client the landlord, who calls a card.
std::uint32_t SeedWithClientLandlord(std::uint8_t turnSeconds);
