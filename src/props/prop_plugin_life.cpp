/*
 * Starts and stops the props plug-in and keeps Prop_State in step with it. TellPluginOfSeat starts
 * it on demand when the state is 0, InitPropPlugin raises the state to 1 or 2, and ExitPropPlugin
 * brings it back to 0, from where it can start again. A state of -1 blocks that restart. The
 * plug-in object outlives a shutdown and is reused by the next start, but is dropped when the
 * plug-in refuses to run.
 */
#include "props/prop_plugin_life.h"

#include <filesystem>

#include "client/client.h"
#include "props/deferred_settlement.h"
#include "props/hosted_props_plugin.h"
#include "props/prop_controls.h"
#include "props/prop_notices.h"
#include "props/props.h"
#include "props/treasure_box_view.h"
#include "table/table.h"

namespace props {
namespace {

constexpr char kPluginFile[] = "plugin/tools/libpropdll.so";
constexpr int kFullScale = 1;
constexpr int kReducedScale = 2;

// The effect's interval and length drive a timer: below 1 the stage could never end.
bool UsableBoxes(const TreasureBoxLayout& layout) {
  return layout.effectTiming[0] >= 1 && layout.effectTiming[1] >= 1;
}

void ShowBankButton(Client& c) {
  forms::Image& bank = c.props().controls().Bank;
  bank.Visible = true;
  bank.ZOrder(0);
}

}  // namespace

bool InitPropPlugin(Client& c) {
  Props& props = c.props();
  PropState& s = props.state;
  ShowBankButton(c);
  s.Prop_ResultNames = {};
  if (!props.hasPlugin()) {
    // Prop_State is left as it was, so a start can be tried again after login.
    if (!c.LoggedIn()) return false;
    auto opened = OpenHostedPropsPlugin(c.platform().plugins, std::filesystem::path(c.programFolder) / kPluginFile);
    if (!opened) {
      s.Prop_State = -1;
      return false;
    }
    props.setPlugin(std::move(opened));
  }
  // Set before the calls into the plug-in, so an early return below leaves it unavailable, except
  // a refusal, which sets 0.
  s.Prop_State = -1;
  if (!c.LoggedIn()) return false;
  // Props::plugin() would give the null object here, as Prop_State is not yet above 0.
  PropsPlugin& plugin = props.pluginEvenIfShutDown();
  const int mode = c.window.ScaleY == 1.0f ? kFullScale : kReducedScale;
  if (!plugin.Initdll(s.Prop_UserName, s.Prop_Password, mode, s.Prop_InitParam)) {
    // A refusal lets the next arrival try again; a failed call leaves the plug-in unavailable.
    if (plugin.failed()) return false;
    s.Prop_Ready = false;
    s.Prop_State = 0;
    props.dropPlugin();
    return false;
  }
  TreasureBoxLayout layout;
  const std::optional<bool> boxes = plugin.GetBaoInfo(layout);
  if (!boxes) return false;
  // Boxes with unusable timing do not stop the start: the plug-in then runs in state 1 with an
  // empty layout.
  const bool withBoxes = *boxes && UsableBoxes(layout);
  s.Prop_Boxes = withBoxes ? layout : TreasureBoxLayout{};
  s.Prop_State = withBoxes ? 2 : 1;
  // Element 0 already exists as the model, hence 24 rather than 25 for the full set.
  LoadBoxes(c.props().controls(), withBoxes ? kBoxCount - 1 : 0);
  s.Prop_Ready = true;
  return true;
}

void ExitPropPlugin(Client& c, int flag) {
  PropState& s = c.props().state;
  if (s.Prop_State < 1) return;
  // Must come before Prop_State drops to 0, from when Props::plugin() hands out the null object.
  c.propsPlugin().InitExit(flag);
  s.Prop_State = 0;
  s.Prop_Ready = false;
  s.Prop_BoxCountdownOn = false;
  s.Prop_EffectOn = false;
  s.Prop_LabelTimed = false;
  PropControls& controls = c.props().controls();
  controls.TimerProp.Enabled = false;
  UnloadBoxes(controls);
  HidePropLabel(c);
  // The held settlement comes last, when state, timer and boxes already show the plug-in as gone.
  if (flag == kExitAtProgramEnd) {
    DropHeldSettlement(s);
  } else if (s.Prop_SettlementHeld) {
    SettleHeldHand(c);
  }
}

void ExitPropPluginAfterHeldSettlement(Client& c) {
  if (c.props().state.Prop_SettleState == 1) {
    // The shutdown is only noted here, because the settlement in progress still needs the plug-in.
    c.props().state.Prop_ExitRequested = true;
  } else if (c.props().state.Prop_State > 0) {
    ExitPropPlugin(c, 0);
  }
}

bool ShutDownFailedPlugin(Client& c) {
  if (!c.props().pluginEvenIfShutDown().failed()) return false;
  ExitPropPlugin(c, 0);
  // Has to follow ExitPropPlugin, which leaves 0 and would let the next seat start the plug-in
  // again. It also covers a failure during the start, when ExitPropPlugin does nothing.
  c.props().state.Prop_State = -1;
  c.props().state.Prop_Ready = false;
  return true;
}

bool TellPluginOfSeat(Client& c, int p, bool propsAllowed, int avatar) {
  PropState& s = c.props().state;
  if (propsAllowed && s.Prop_Enabled == 1) {
    if (s.Prop_State == 0) InitPropPlugin(c);
  } else {
    // A running plug-in is shut down properly, so that a hand it holds is settled.
    ExitPropPlugin(c, 0);
    s.Prop_State = -1;
  }
  const protocol::UserRecord& r = c.table().state.Detail[p];
  // A player without gold is not reported, even to a running plug-in.
  if (r.gold <= 0 || !c.props().running()) return false;
  const table::SeatRecord& seat = c.table().state.Seats[p];
  const bool accepted = c.propsPlugin().SetUserinfo(r.username, seat.name, seat.SeatBit, p, r.level != 0,
                                                    r.sex, r.nameTag, avatar);
  if (!accepted) {
    ExitPropPlugin(c, 0);
    s.Prop_State = -1;
  }
  // A refusal still returns true, because the plug-in did hear of the seat.
  return true;
}

void HidePropButtons(Client& c) {
  PropState& s = c.props().state;
  // Also keeps the score outputs as they are when no plug-in runs.
  if (s.Prop_State <= 0) return;
  HideBoxes(c.props().controls());
  forms::Label& label = c.props().controls().LbProp;
  if (label.Visible) HidePropLabel(c);
  c.propsPlugin().initshownext(true);
  s.Prop_ScoreLines.clear();
  s.Prop_ScoreInfo2.clear();
}

}  // namespace props
