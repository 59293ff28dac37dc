#include "props/prop_plugin_life.h"

#include "app/client.h"
#include "props/props.h"
#include "table/table.h"

namespace props {

bool InitPropPlugin(Client& c) {
  if (c.props().state.Prop_State > 0) return true;
  if (!c.data.loggedIn) return false;
  c.props().state.Prop_State = -1;
  return false;
}

void ExitPropPlugin(Client& c, int flag) {
  if (c.props().state.Prop_State < 1) return;
  c.propsPlugin().InitExit(flag);
  c.props().state.Prop_State = 0;
  c.props().state.Prop_Ready = false;
}

void ExitPropPluginAfterHeldSettlement(Client& c) {
  if (c.props().state.Prop_SettleState == 1) {
    c.props().state.Prop_ExitRequested = true;
  } else if (c.props().state.Prop_State > 0) {
    ExitPropPlugin(c, 0);
  }
}

bool TellPluginOfSeat(Client& c, int p, bool propsAllowed, int avatar) {
  PropState& s = c.props().state;
  if (propsAllowed && s.Prop_Enabled == 1) {
    if (s.Prop_State == 0) InitPropPlugin(c);
  } else {
    s.Prop_State = -1;
  }
  const protocol::UserRecord& r = c.data.Detail[p];
  if (r.gold <= 0 || !c.props().running()) return false;
  const table::SeatRecord& seat = c.table().state.Seats[p];
  const bool accepted = c.propsPlugin().SetUserinfo(r.username, seat.name, seat.SeatBit, p, r.level != 0,
                                                    r.sex, r.nameTag, avatar);
  if (!accepted) {
    ExitPropPlugin(c, 0);
    s.Prop_State = -1;
  }
  return true;
}

}  // namespace props
