#pragma once

class Client;

namespace props {

// The settlement held back for the plug-in runs once the plug-in has the hand's prop scores (or the
// treasure boxes come first), at once when it announced none or has gone. False when the plug-in
// has gone: the rest of the tick is then skipped.
bool RunDeferredSettlement(Client& c);
// The held settlement runs now; the plug-in, while loaded, hears that its display has run.
void SettleHeldHand(Client& c);

}  // namespace props
