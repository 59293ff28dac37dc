#pragma once

class Client;

namespace table {

// The start button's press: ready for the next hand, once per hand (AnNiuState(2) = 0). It shows
// the own ready mark, stops the ready countdown, resets the table once for the coming hand, syncs
// the stake box and starts the ready chain, which sends the ready command on a later tick. With
// the connection gone (and not in a hand whose session never came up) the table is left for the
// hall instead; without a hall window the program ends.
void PressStartButton(Client& c);

}  // namespace table
