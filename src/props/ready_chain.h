#pragma once

class Client;

namespace props {

// The start button's way to the next hand: the chain starts now and, one step per 2000 ms, shows
// the pending Score window and then queues the ready command.
void CloseResultAnimations(Client& c);
// One step of the ready chain; the main loop calls it every tick while readyPending.
void ResultDisplayReadyTick(Client& c);

}  // namespace props
