#pragma once

#include "match/match_list.h"

class Client;

namespace match {

// The panels of the client's table window; they exist once laid out.
PanelContext PanelsOf(Client& c);

// Connects the tournament buttons and both panels to their handlers.
void WireMatchPanels(Client& c, MatchPanels& p);

// Page buttons and close buttons shared by the panels: Index 0 the list's, 1 the ranking's page
// buttons; Index 1 the list's, 0 the ranking's close button.
void ImgUppage_Click(Client& c, int Index);
void ImgDownpage_Click(Client& c, int Index);
void ImgCloseList_Click(Client& c, int Index);
void ImgCloseList_MouseMove(Client& c, int Index);

}  // namespace match
