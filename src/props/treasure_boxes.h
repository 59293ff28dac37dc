#pragma once

class Client;

namespace props {

// The treasure-box stage after a hand: the own seat, when it has a result, chooses a box within 5
// seconds; otherwise the others' boxes open after 3. Without any result the held settlement runs.
void ShowTreasureBoxes(Client& c);
// Opens box index of the own seat, or with -1 every seat's pre-chosen box: the chosen boxes fly to
// the centre and the opening effect starts on TimerProp.
void OpenTreasureBox(Client& c, int index);
// A click on a box.
void ImgProp_Click(Client& c, int index);
// One tick of the choice countdown, while Prop_BoxCountdownOn.
void TreasureBoxCountdownStep(Client& c);
// The tick of TimerProp: the time limit of the plug-in's label, or the opening effect, at whose end
// the opened boxes fly to their seats and the held settlement runs.
void TimerProp_Timer(Client& c);

}  // namespace props
