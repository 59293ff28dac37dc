/*
 * Takes the client out of a table and back to the hall. ResetSeatsAndLeave sends the leave frame
 * and waits while the socket is open; ResetTableOnLeave then closes the connection and clears
 * session, seats, scores, windows and plug-in. LeaveTableForHall wraps that second step with the
 * table resets and ReturnToHall. The order matters, because the leave frame is built from the seat
 * and token that belong to the running session.
 */
#include "app/leave.h"

#include <QString>

#include "app/program.h"
#include "chat/chat_controls.h"
#include "table/animation_controls.h"
#include "table/player/play_controls.h"
#include "table/seat_controls.h"
#include "video/video.h"
#include "app/exit_form.h"
#include "app/other_exit_form.h"
#include "app/reconnect_form.h"
#include "chat/chat.h"
#include "chat/talk_window.h"
#include "mainwindow/rules_window.h"
#include "match/match_effects.h"
#include "props/deferred_settlement.h"
#include "props/prop_plugin_life.h"
#include "props/props.h"
#include "protocol/session_messages.h"
#include "resources/picture_tables.h"
#include "resources/waits.h"
#include "rewards/jade_display.h"
#include "rewards/rewards.h"
#include "rewards/stake_panel.h"
#include "session/connect_wait.h"
#include "session/hall_link.h"
#include "session/session.h"
#include "table/player/hand_answers.h"
#include "table/settlement/round_results_reset.h"
#include "table/handlers/seat_change.h"
#include "table/handlers/seat_clearing.h"
#include "table/table.h"
#include "table/table_reset.h"
#include "table/handlers/wealth_display.h"
#include "video/hand_video_steps.h"

namespace app {
namespace {

constexpr float kLeaveWaitSeconds = 0.4f;
// After an accepted reconnect the server needs longer before the socket may close.
constexpr float kLongLeaveWaitSeconds = 0.8f;

// What both leave routines switch off first: the session flags, the countdowns and the loop.
void StopSession(Program& c) {
  session::SessionData& d = c.data;
  table::TableState& t = c.table().state;
  d.sendPending = false;
  d.recvArrived = false;
  d.loginPending = false;
  c.chat().state.chatBlinkOn = false;
  // Cleared before the socket closes, so that the watchdog does not take the closing for a dropped
  // connection and start a reconnect.
  d.sessionUp = false;
  d.watchdogTicks = 0;
  t.playCountdownOn = false;
  t.readyCountdownOn = false;
  t.stopwatchOn = false;
  t.stopwatchPhase = 0;
  // One clock reading serves both fields, so the stopwatch starts with no time elapsed between
  // them.
  t.stopwatchStart = t.stopwatchSecs = c.platform().clock.SecondsSinceMidnight();
  t.speakBubbleOn = false;
  mainwindow::MainForm& form = c.mainForm();
  form.TimerBong.Enabled = false;
  form.TimerKeepAlive.Enabled = false;
}

void ClearSeats(Client& c) {
  for (int i = 0; i < table::kSeatCount; ++i) {
    table::ClearSeatDisplay(c, i);
    c.table().state.Seats[i].name.clear();
    // BuildLeaveFrame reads this field of seat 0, so the seats may be cleared only after the leave
    // frame has been built.
    c.table().state.Seats[i].SeatBit = 0;
    table::ClearArrivalFields(c.table().state.Detail[i]);
  }
  c.table().state.vipBadgeAnimOn = false;
}

void ClearScores(Client& c) {
  c.table().state.sunScore.fill(0);
  c.table().state.hoverCallButton = true;
  table::ForgetRoundResults(c);
}

}  // namespace

// Changes the picture only. Whether the button is locked lies in AnNiuState[2], which callers set
// themselves: -1 in ResetTableOnLeave, 0 when the hall connects.
void ShowStartButton(Client& c) {
  resources::LoadResPicture(c.pictures, resources::PictureId(c.pictures.TableButtonPics[4]), "GIF",
                            c.table().play().AnNiu[2]);
}

protocol::CommandFrame BuildLeaveFrame(const Program& c) {
  return protocol::MakeLeaveFrame(c.table().state.Seats[0].SeatBit, c.data.SessionToken);
}

void ResetTableOnLeave(Program& c) {
  mainwindow::MainForm& form = c.mainForm();
  c.table().state.inGame = false;
  c.table().play().AnNiuState[2] = -1;  // the hall's 0x16 unlocks the start button
  StopSession(c);
  chat::ChatState& chat = c.chat().state;
  chat.DBQS_flag = false;
  chat.DBQS_Num = 0;
  chat.DBQ_click_time = 0;
  // StopSession has already switched this timer off; only its interval is put back here, and
  // LoginAnswered enables it again.
  form.TimerKeepAlive.Interval = 5000;
  c.data.deferLeave = false;
  c.chat().controls().Sysmsg[0].Clear();
  c.chat().controls().Sysmsg[1].Clear();

  // The socket stand-in reports closed as soon as Close returns, so nothing is left to wait for.
  session::CloseConnection(c.session);
  EndReconnectFlow(c);
  c.data.loginSent = false;
  c.window.bossKeyActive = false;

  ClearSeats(c);
  ClearScores(c);
  table::HideSpeechBubbles(c.table().seats());
  // IfLoaded leaves a talk window that was never opened uncreated; there is no text to clear in
  // it.
  if (chat::TalkForm* talk = c.chat().Talk().IfLoaded()) talk->Text1.Clear();

  c.table().state.playerCount = 0;
  c.table().state.roundNum = 0;
  c.table().state.settlementParts.NewHand();
  form.WindowState = forms::WindowState::Minimized;
  c.table().state.timeoutCount = 0;
  c.window.bossKeyFlag = false;
  c.rule().Get().Hide();
  c.frmOtherExit().Unload();
  c.frmExit().Unload();
  match::ResetMatchOnLeave(c);

  ShowStartButton(c);
  c.table().state.firstStart = true;
  c.rewards().state.handRunningBuy = false;
  c.rewards().state.buySmokePending = false;
  c.rewards().state.deferredPurchaseCount = 0;
  rewards::InitStakeAndPrizePanels(c);
  rewards::InitJadeTask(c);
  table::CloseHandQuestions(c);
  c.table().play().lbwealth.Caption = QStringLiteral("0");
  table::HideWealthFigure(c.table().play());
  c.table().state.SeatWealth.fill(0);
  props::DropHeldSettlement(c.props().state);
  props::ExitPropPlugin(c, 0);
}

void ResetSeatsAndLeave(Program& c) {
  // The frame is built before anything is reset and sent directly with SendNow, as StopSession has
  // just cleared the pending-send flag and stopped the main timer.
  const protocol::CommandFrame leave = BuildLeaveFrame(c);
  StopSession(c);
  session::SendNow(c.session, leave);
  // Taken whether or not the frame went out; hall messages and socket events run meanwhile.
  resources::WaitSeconds(c.platform().clock,
                         c.data.longLeaveWait ? kLongLeaveWaitSeconds : kLeaveWaitSeconds);
  // Events handled during the wait may have changed the session, so reconnecting is forbidden and
  // any reconnect flow ended only once it is over.
  c.data.reconnectAllowed = false;
  EndReconnectFlow(c);
  table::EndSeatChange(c.table().state, c.table().animations());
  video::ClearVideoOnLeave(c);
  c.mainForm().ads.WebBrowser2.Visible = false;
}

void ReturnToHall(Program& c) {
  // With no hall window left to return to, the process is ended with code 0.
  if (!session::FindHallWindow(c.session)) c.platform().processEnd.End(0);
  c.mainForm().WindowState = forms::WindowState::Minimized;
  session::RestoreHallWindow(c.session);
}

void LeaveTableForHall(Program& c) {
  // Makes the next direct connect reset the seat records and the table again; ConnectDirect skips
  // that while the flag is true.
  c.table().state.tableResetDone = false;
  ResetTableOnLeave(c);
  table::ResetSeatRecords2(c);
  table::ResetTableForNewRound(c);
  c.frmOtherExit().Unload();
  // Comes last, because it may end the process and because the hall should reappear only once the
  // table has been cleared.
  ReturnToHall(c);
}

}  // namespace app
