#pragma once

class Client;

namespace rewards {

// The start button's way to the next hand: the results still showing stand at their final values
// now and, one step per 2000 ms, the draw result, the pending Score window and the closing of every
// display follow; the chain always ends in queuing the ready command.
void CloseResultAnimations(Client& c);
// One step of the ready chain; the main loop calls it every tick while readyPending.
void ResultDisplayReadyTick(Client& c);

}  // namespace rewards
