#pragma once

class Client;

namespace rewards {

// The prize pool on the stake panel's digit labels.

// A pool from the server: a change of a pool above 0 rolls the digits, any other shows at once.
void ReceivePrizePool(Client& c, double pool);
// One step of the roll, every tick while it runs.
void AnimatePrizePool(Client& c);

}  // namespace rewards
