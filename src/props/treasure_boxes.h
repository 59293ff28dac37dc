#pragma once

class Client;

namespace props {

// The treasure-box stage after a hand: the own seat, when it has a result, chooses a box within 5
// seconds; otherwise the others' boxes open after 3. Without any result the held settlement runs.
void ShowTreasureBoxes(Client& c);
// Opens box index of the own seat, or with -1 every seat's pre-chosen box; the held settlement then
// runs.
void OpenTreasureBox(Client& c, int index);
// One tick of the choice countdown, while Prop_BoxCountdownOn.
void TreasureBoxCountdownStep(Client& c);

}  // namespace props
