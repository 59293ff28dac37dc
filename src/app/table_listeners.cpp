/*
 * Carries out what video, props, rewards, match and chat do when the table reports an event,
 * mostly by forwarding one call. The object keeps nothing but the Program reference, so whatever
 * must outlast an event goes into flags of the rewards and props state. Some flags are raised here
 * for the tick to act on, such as the one for the result windows; others, such as a put-off
 * purchase, are used up here. SeatTaken and SettlementHeld also give the table an answer.
 */
#include "app/table_listeners.h"

#include "app/program.h"
#include "app/table_keys.h"
#include "chat/chat.h"
#include "chat/talk_window.h"
#include "match/match.h"
#include "match/match_controls.h"
#include "props/deferred_settlement.h"
#include "props/prop_plugin_life.h"
#include "props/props.h"
#include "protocol/goods_messages.h"
#include "rewards/goods_commands.h"
#include "rewards/jade_display.h"
#include "rewards/ready_chain.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "rewards/stake_panel.h"
#include "table/table.h"
#include "ui/program_windows.h"
#include "video/hand_video_steps.h"
#include "video/local_camera.h"
#include "video/relay_video.h"

namespace app {
namespace {

constexpr int kSettledPluginState = 2;

// The stake box follows the table unless the player's own change was already sent.
void SyncStakeUnlessDropped(Client& c) {
  // The flag holds for one call: it is cleared as it is used, so the next press of start or
  // run-out countdown syncs the box again.
  if (c.rewards().state.stakeSyncDone) {
    c.rewards().state.stakeSyncDone = false;
  } else {
    rewards::SyncStakeBox(c, true);
  }
}

}  // namespace

void TableListeners::HandStarting() {
  video::HandStartVideoSteps(c_);
  props::HidePropButtons(c_);
}

void TableListeners::HandRunning() {
  c_.rewards().state.handRunningBuy = true;
}

void TableListeners::HandStopped() {
  c_.rewards().state.handRunningBuy = false;
}

void TableListeners::ShowHandStarting() {
  video::ConnectSeatVideos(c_);
}

bool TableListeners::SeatTaken(int p, bool propsAllowed, int avatar) {
  // Position 0, whose arrival starts the local video, is not cleared; any other position is
  // cleared in the plug-in before its new player is announced.
  if (p != 0) c_.props().plugin().ClearUser(p);
  return props::TellPluginOfSeat(c_, p, propsAllowed, avatar);
}

void TableListeners::SeatArrived(int p) {
  if (p == 0) video::InitLocalVideo(c_);
}

void TableListeners::PlayerDeparting() {
  c_.mainForm().ads.WebBrowser2.Visible = false;
}

void TableListeners::SeatLeaving(int p, const std::string& loginName) {
  video::ResetDepartedSeatVideo(c_, p, loginName);
}

void TableListeners::SeatEmptied(int p) {
  c_.props().plugin().ClearUser(p);
}

void TableListeners::SeatCleared(int p) {
  c_.match().controls().lbl_score[p].Caption = QString();
  c_.match().controls().lbl_sort[p].Caption = QString();
}

void TableListeners::SeatRemoved(int p) {
  video::ResetSeatVideo(c_, p);
}

void TableListeners::ResultWindowsDue() {
  // Nothing is shown yet: while the flag stands, the tick hooks call PrizeShowTick, and the tick
  // count marks when the wait began.
  c_.rewards().state.resultShowPending = true;
  c_.rewards().state.resultShowTick = c_.platform().clock.Ticks();
}

bool TableListeners::SettlementHeld(const protocol::CommandFrame& frame) {
  // False leaves the settlement to the table; true means the frame was parked for the plug-in, so
  // the table must not settle it now as well.
  if (!c_.props().running()) return false;
  props::ParkForPlugin(c_, frame);
  return true;
}

void TableListeners::FillScoreSheet(table::ScoreSheetInput& in) {
  props::AddPropScoreLines(c_.props().state, in);
}

void TableListeners::ScoreSheetShown(const table::ScoreSheet& sheet) {
  props::UsePropScores(c_.props().state, sheet);
}

void TableListeners::SettlementPartHandled() {
  rewards::RewardFlags& r = c_.rewards().state;
  // The put-off purchase goes out once: the count is read before it is zeroed, and clearing the
  // flag keeps the next settlement part from buying again.
  if (r.buySmokePending) {
    rewards::SendGoodsCommand(c_, protocol::kGoodsPurchase, protocol::kCigarettes, r.deferredPurchaseCount);
    r.buySmokePending = false;
    r.deferredPurchaseCount = 0;
  }
}

void TableListeners::SettlementPartDone() {
  video::CloseTableVideo(c_);
}

void TableListeners::HandSettled() {
  rewards::HideJadeTaskPanel(c_);
}

void TableListeners::HandRecorded() {
  // A requested exit is carried out here, once the hand is recorded. Without one the settle state
  // becomes 2, and RoundReset sets it back to 0.
  if (c_.props().state.Prop_ExitRequested) {
    props::ExitPropPlugin(c_, 0);
  } else {
    c_.props().state.Prop_SettleState = kSettledPluginState;
  }
}

void TableListeners::SeatRecordsReset() {
  rewards::HideJadeTaskPanel(c_);
}

void TableListeners::RoundResetStarting() {
  c_.chat().Talk().HideIfLoaded();
}

void TableListeners::RoundReset() {
  // An exit request left standing would make the next HandRecorded end the plug-in.
  c_.props().state.Prop_ExitRequested = false;
  c_.props().state.Prop_SettleState = 0;
  forms::Image& store = c_.rewards().controls().Bank;
  store.Visible = true;
  store.ZOrder(0);
}

void TableListeners::StartPressed() {
  SyncStakeUnlessDropped(c_);
  rewards::CloseResultAnimations(c_);
}

void TableListeners::ReadyCountdownRanOut() {
  SyncStakeUnlessDropped(c_);
}

void TableListeners::TurnsRanOut() {
  // Too many expired turns: the boss key, as the table surface's F1 gives it.
  Pic1_KeyDown(c_, ui::kBossKey, 0);
  c_.props().plugin().SetKeyDown(ui::kBossKey);
}

void TableListeners::TableLeft() {
  props::ExitPropPluginAfterHeldSettlement(c_);
}

}  // namespace app
