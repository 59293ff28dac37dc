#pragma once

class Client;

namespace props {

// Starts the props plug-in for the table once the client is logged in; true when it runs. This build
// carries no plug-in file, so the plug-in is marked unavailable as for a missing file.
bool InitPropPlugin(Client& c);
// Shuts the props plug-in down; nothing unless Prop_State is 1 or more.
void ExitPropPlugin(Client& c, int flag);
// Shuts the plug-in down at a leave; a settlement still held back for it runs first and shuts it
// down afterwards.
void ExitPropPluginAfterHeldSettlement(Client& c);
// A player took seat p: the plug-in may start at this table or is marked unavailable, and hears of
// the player; a player it refuses shuts it. True when the plug-in was told of the seat.
bool TellPluginOfSeat(Client& c, int p, bool propsAllowed, int avatar);

}  // namespace props
