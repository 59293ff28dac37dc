#pragma once

class Client;

namespace rewards {

// Places the pool digits, the draw-result display and the prize ranking's button and popup, all
// hidden but the button, and empties their state: every stay at a table starts alike.
void ResetPrizeDisplays(Client& c);

}  // namespace rewards
