/*
 * Acts on a table notice, which either prepares the table between hands or removes seats whose
 * gold has run out. Preparation places the clock and may start the seat-change notice. Removal of
 * another player is only announced, but removal of the own seat clears the table, closes the
 * session and leaves. CloseSessionAndShowLeaveDialog is the shared end of a session: it marks the
 * session down, clears the other seats, closes the connection and resets the counters.
 */
#include "table/handlers/ready_removal.h"

#include "client/client.h"
#include "platform/program_title.h"
#include "platform/text/gbk_text.h"
#include "protocol/seat_messages.h"
#include "resources/waits.h"
#include "table/animation_controls.h"
#include "table/display/table_animations.h"
#include "table/display/turn_clock.h"
#include "table/handlers/seat_change.h"
#include "table/handlers/seat_clearing.h"
#include "table/handlers/seat_positions.h"
#include "table/handlers/wealth_display.h"
#include "table/player/play_controls.h"
#include "table/seat_controls.h"
#include "table/table.h"

namespace table {
namespace {

// The ready clock's place between hands, in table pixels of the large layout, not scaled.
constexpr double kClockLeft = 488;
constexpr double kClockTop = 400;
constexpr float kSessionCloseWaitSeconds = 2;

void StopTableAnimation(TableState& t, AnimationControls& animations) {
  // Runs over the bounds of the control array and otherwise leaves the same state as
  // StopLotteryAnimation.
  for (int i = animations.Picture_ani.LBound(); i <= animations.Picture_ani.UBound(); ++i) {
    animations.Picture_ani[i].Visible = false;
  }
  animations.Timer_ani.Enabled = false;
  animations.Timer_ani.Tag = QStringLiteral("0");
  t.lotteryAnimOn = false;
}

// Puts the clock where the ready countdown shows it and the seat-change notice beside it.
void PlaceReadyClock(PlayControls& play, AnimationControls& animations, float ScaleX, float ScaleY) {
  // Comes first, because the notice is placed from the clock's new position. At scale 1 the
  // label's top is 402, so the notice picture goes to 404 and its text to 410.
  PlaceClock(play, kClockLeft, kClockTop, ScaleX, ScaleY);
  // The notice keeps its distance from the clock in the vertical scale, as the table always drew it.
  animations.ImgShuffle.Left = play.Time_Img.Left + play.Time_Img.Width + 6 * ScaleY;
  animations.ImgShuffle.Top = play.Number.Top + 2 * ScaleY;
  animations.LblShuffle.Left = animations.ImgShuffle.Left;
  animations.LblShuffle.Top = animations.ImgShuffle.Top + 6 * ScaleY;
}

void PrepareTable(Client& c, const protocol::TableNotice& notice) {
  TableState& t = c.table().state;
  // The flag is cleared at once, so a repeated notice skips this block and only refreshes the
  // wealth figure.
  if (t.handStartReceived) {
    t.handStartReceived = false;
    c.table().events().HandStopped();
    if (!c.window.watchMode) {
      if (notice.seatChangeAnnounced) t.seatChangeAnnounced = true;
      PlaceReadyClock(c.table().play(), c.table().animations(), c.window.ScaleX, c.window.ScaleY);
      // Set even when no shuffle notice is shown, so that StopSeatChange still ends the change at
      // the next arrival.
      t.seatChangePending = true;
      if (notice.shuffleShown) StartSeatChangeAnimation(c.table().animations(), t);
      c.table().play().lblBeishu.Visible = false;
    }
  }
  // A table without a wealth multiple never gets one here.
  if (t.isWealthMutiple == 0) {
    HideWealthFigure(c.table().play());
    return;
  }
  // If the notice carries 0, later notices take the branch above and hide the figure until an
  // arrival sets a multiple again.
  t.isWealthMutiple = notice.wealthMultiple;
  ShowWealthFigure(c.table().play(), t.isWealthMutiple, c.window.ScaleX);
}

void ForgetRemovedSeat(Client& c, int i) {
  protocol::UserRecord& detail = c.table().state.Detail[i];
  detail.voiceVariant.clear();
  c.table().state.tableResetDone = false;
  ClearSeatLabels(c.table().seats(), i);
  c.systemLines().ClearTickerRow(0);
  c.table().state.Seats[i].name.clear();
  c.table().state.SeatNames[i].clear();
  ClearArrivalFields(detail);
  c.table().seats().img_vip[i].Visible = false;
  // Count and frame go back to 0 with the badge; DrawSeat sets both anew when somebody sits down
  // here.
  c.table().state.VipBadgeTicks[i] = 0;
  c.table().state.VipBadgeFrame[i] = 0;
  ClearResultSeat(c, i);
  c.table().events().SeatEmptied(i);
}

void RemoveOwnSeat(Client& c, const protocol::TableNotice& notice) {
  TableState& t = c.table().state;
  c.table().events().ResultWindowsDue();
  // Tests the own bit in the notice's mask. With own bit 4, a mask of 20 gives 4 and the text that
  // suggests another room, while a mask of 3 gives 0 and the text about collecting the allowance.
  const bool toOtherRoom = (notice.noticeSeatBits & t.Seats[0].SeatBit) != 0;
  c.SetOtherExitReason(toOtherRoom ? QStringLiteral("您的金币不够，请更换房间或充值后继续游戏！")
                                   : QStringLiteral("您的金币不够，请领取低保或充值后继续游戏！"));
  // A minimised table does not get the dialog yet; CloseSessionAndShowLeaveDialog shows it later
  // without this test.
  if (!c.TableWindowMinimized()) c.ShowOtherExitOverTable();
  for (int i = 1; i < kSeatCount; ++i) {
    // An empty name marks a free seat, for which listeners get no removal event.
    if (t.Seats[i].name.empty()) continue;
    c.table().events().SeatRemoved(i);
    ForgetRemovedSeat(c, i);
  }
  if (c.KeepAliveOn()) c.SetKeepAlive(false);
  t.readyCountdownOn = false;
  c.MarkSessionDown();
  t.inGame = false;
  t.tableResetDone = false;
  // Returns only after its wait of two seconds, so the seats are reset and the table left with the
  // connection already closed.
  CloseSessionAndShowLeaveDialog(c);
  c.ResetSeatsAndLeave();
  c.table().events().TableLeft();
}

void RemoveSeats(Client& c, const protocol::TableNotice& notice) {
  TableState& t = c.table().state;
  HideSeatChange(t, c.table().animations());
  t.inGame = false;
  c.table().events().HandStopped();
  for (int p : PositionsOfSeatBits(notice.removedSeatBits, t.Seats[0].SeatBit)) {
    // Read before RemoveOwnSeat, which clears the records of the other seats.
    const QString nickname = platform::text::GbkText(c.table().state.Detail[p].username);
    c.systemLines().SetTickerRow(0,
                                 QStringLiteral("玩家") + nickname + QStringLiteral("金币不够，退出游戏！"));
    t.tableResetDone = false;
    t.inGame = false;
    // For another position nothing is cleared here beyond the two flags; its seat display stays.
    if (p == 0) RemoveOwnSeat(c, notice);
  }
  // A watcher's program ends after the message whichever seats the notice names, even if it names
  // none.
  if (c.window.watchMode) {
    c.platform().messageBox.Show(platform::kProgramTitle, QStringLiteral("有用户退出，旁观结束！"));
    c.platform().processEnd.End(0);
  }
}

}  // namespace

void HandleReadyOrRemoval(Client& c, const protocol::TableNotice& notice) {
  // Comes before the switch, so a running picture animation stops on a notice without an action
  // too.
  StopTableAnimation(c.table().state, c.table().animations());
  switch (protocol::ActionOf(notice)) {
    case protocol::TableNoticeAction::PrepareTable:
      PrepareTable(c, notice);
      break;
    case protocol::TableNoticeAction::Nothing:
      break;
    case protocol::TableNoticeAction::RemoveSeats:
      RemoveSeats(c, notice);
      break;
  }
}

void CloseSessionAndShowLeaveDialog(Client& c) {
  TableState& t = c.table().state;
  t.readyCountdownOn = false;
  // The session is marked down before the connection is closed below.
  c.MarkSessionDown();
  t.inGame = false;
  t.tableResetDone = false;
  for (int i = 1; i < kSeatCount; ++i) {
    c.table().seats().OK[i].Visible = false;
    c.table().seats().Tou[i].Picture = QPixmap();
    c.systemLines().ClearTickerRow(0);
    t.Seats[i].name.clear();
    c.table().state.SeatNames[i].clear();
    protocol::UserRecord& detail = c.table().state.Detail[i];
    // Carried over the clearing, so the record keeps its VIP level whatever ClearArrivalFields
    // does to it.
    const int vip = detail.vip;
    ClearArrivalFields(detail);
    detail.vip = vip;
  }
  c.CloseConnection();
  // The wait lies between closing the connection and resetting the rings and counters.
  resources::SleepSeconds(c.platform().clock, kSessionCloseWaitSeconds);
  t.roundNum = 0;
  t.settlementParts.NewHand();
  c.ResetNetRings();
  // HandlePlayerArrival counts up from here, and its full-table test needs exactly five, so a
  // leftover count would make it miss.
  t.playerCount = 0;
  c.ShowOtherExitOverTable();
}

}  // namespace table
