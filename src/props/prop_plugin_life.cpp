#include "props/prop_plugin_life.h"

#include "app/client.h"

namespace props {

bool InitPropPlugin(Client& c) {
  if (c.props.Prop_State > 0) return true;
  if (!c.data.loggedIn) return false;
  c.props.Prop_State = -1;
  return false;
}

void ExitPropPlugin(Client& c, int flag) {
  if (c.props.Prop_State < 1) return;
  c.propsPlugin().InitExit(flag);
  c.props.Prop_State = 0;
  c.props.Prop_Ready = false;
}

void ExitPropPluginAfterHeldSettlement(Client& c) {
  if (c.props.Prop_SettleState == 1) {
    c.props.Prop_ExitRequested = true;
  } else if (c.props.Prop_State > 0) {
    ExitPropPlugin(c, 0);
  }
}

}  // namespace props
