#pragma once

class Client;

namespace props {

// Shuts the props plug-in down; nothing unless Prop_State is 1 or more.
void ExitPropPlugin(Client& c, int flag);

}  // namespace props
