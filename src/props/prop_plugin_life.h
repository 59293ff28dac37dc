#pragma once

class Client;

namespace props {

// Shuts the props plug-in down; nothing unless Prop_State is 1 or more.
void ExitPropPlugin(Client& c, int flag);
// Shuts the plug-in down at a leave; a settlement still held back for it runs first and shuts it
// down afterwards.
void ExitPropPluginAfterHeldSettlement(Client& c);

}  // namespace props
