#pragma once

#include "props/prop_state.h"

class Client;

namespace props {

// How long the settlement waits for the plug-in's results of a hand before it runs without them.
inline constexpr std::uint32_t kScoreWaitMs = 10000;

// The settlement held back for the plug-in runs once the plug-in has the hand's prop results (the
// treasure boxes first when it has them), at once when it announced none or has gone, and without
// them when it has not answered within kScoreWaitMs. False when the plug-in has gone: the rest of
// the tick is then skipped.
bool RunDeferredSettlement(Client& c);
// The held settlement runs now, once; the plug-in, while loaded, hears that its display has run.
void SettleHeldHand(Client& c);
// The player left: the held settlement goes with the table.
void DropHeldSettlement(PropState& s);

}  // namespace props
