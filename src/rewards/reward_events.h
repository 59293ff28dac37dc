#pragma once

class Client;
namespace rewards {

// Hooks the stake panel, the purchase dialog, the wealth tooltips and the goods picture timer to
// their handlers.
void WireRewardControls(Client& c);

}  // namespace rewards
