#pragma once

class Client;

namespace props {

inline constexpr int kPrepareResult = -1;

// The stage label during the opening effect: kPrepareResult sizes and places it, a progress below
// Prop_EffectLimit counts the amounts up, any other writes the full result to the label, the chat
// history and the ticker.
void ShowPropResult(Client& c, int progress);

}  // namespace props
