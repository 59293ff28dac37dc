#pragma once

class Client;

namespace table {

// A card face the table refuses to draw: the table window is minimised and the hall comes back
// (the process ends when the hall window is gone).
void StepBackToHall(Client& c);

// Runs a drawing step and steps back to the hall when it refused a card.
template <class Draw>
void DrawOrStepBack(Client& c, Draw draw) {
  if (!draw()) StepBackToHall(c);
}

}  // namespace table
