#pragma once

class Client;

namespace props {

// The flag of ExitPropPlugin at program end; 0 otherwise.
inline constexpr int kExitAtProgramEnd = 1;

// Starts the props plug-in, "plugin/tools/libpropdll.so" in the program folder, once the client is
// logged in; true when it runs. A file that is missing or refused makes the plug-in unavailable.
bool InitPropPlugin(Client& c);
// Shuts the props plug-in down; nothing unless Prop_State is 1 or more. A settlement still held for
// it runs now, unless the program ends.
void ExitPropPlugin(Client& c, int flag);
// Shuts the plug-in down at a leave; a settlement still held back for it runs first and shuts it
// down afterwards.
void ExitPropPluginAfterHeldSettlement(Client& c);
// A plug-in call failed: the plug-in is shut down and unavailable for the rest of the process. True
// when it was.
bool ShutDownFailedPlugin(Client& c);
// A player took seat p: the plug-in may start at this table or is marked unavailable, and hears of
// the player; a player it refuses shuts it. True when the plug-in was told of the seat.
bool TellPluginOfSeat(Client& c, int p, bool propsAllowed, int avatar);
// A new hand: what the plug-in showed after the last one goes.
void HidePropButtons(Client& c);

}  // namespace props
