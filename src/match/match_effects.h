#pragma once

#include "match/match_decoder.h"

class Client;

namespace match {

// What the decoder asks of the table window's tournament controls.
void ApplyDecodeEffects(Client& c, const DecodeEffects& effects);
// The match, ranking and list-opener buttons hidden and disabled.
void HideMatchButtons(Client& c);
// The ranking refresh button at rest and enabled again.
void ShowRefreshReady(Client& c);
// The tournament's share of leaving the table: its buttons and panels put away; the state stays.
void ResetMatchOnLeave(Client& c);
// The panels as the decoder reads them.
PanelView ReadPanelView(Client& c);

}  // namespace match
