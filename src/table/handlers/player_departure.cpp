/*
 * Handles a player leaving: the own player's name ends the program, and any other has its seat
 * cleared and its departure announced. If a hand start had been received, the table goes back to
 * waiting with a fresh ready countdown, except for a watcher. A watcher gets a message, and then
 * the program ends. The notice text and the countdown length are worked out by functions of their
 * own that touch no table state.
 */
#include "table/handlers/player_departure.h"

#include "client/client.h"
#include "platform/program_title.h"
#include "platform/text/gbk_text.h"
#include "protocol/departure_messages.h"
#include "table/animation_controls.h"
#include "table/handlers/seat_change.h"
#include "table/handlers/seat_clearing.h"
#include "table/handlers/seat_positions.h"
#include "table/handlers/wealth_display.h"
#include "table/player/play_controls.h"
#include "table/table.h"
#include "ui/table_bars.h"

namespace table {
namespace {

constexpr int kLongCountdown = 15;
constexpr int kShortCountdown = 10;
constexpr int kBossKeyCountdown = 1;
constexpr int kTopBarPosition = 3;  // the right top bar gets its saved picture back

void ClearDepartedSeat(Client& c, int i) {
  TableState& t = c.table().state;
  protocol::UserRecord& detail = c.table().state.Detail[i];
  --t.playerCount;
  // Lets HandlePlayerArrival reset the table again once it is full.
  t.tableResetDone = false;
  ClearSeatDisplay(c, i);

  // The notice needs the username, so it is written before ClearArrivalFields works on the record.
  c.systemLines().SetTickerRow(0,
                               DepartureNotice(detail.username, c.platform().clock.SecondsSinceMidnight()));
  c.systemLines().ClearTickerRow(1);

  c.table().state.SeatNames[i].clear();
  t.Seats[i].name.clear();
  ClearArrivalFields(detail);
  c.table().events().SeatEmptied(i);
  if (t.isWealthMutiple != 0) {
    // Cleared before the minimum is taken, so that the departed seat's wealth no longer sets the
    // figure.
    t.SeatWealth[i] = 0;
    ShowWealthFigure(c.table().play(), MinPositiveWealth(t.SeatWealth), c.window.ScaleX);
  } else {
    HideWealthFigure(c.table().play());
  }
  if (i == kTopBarPosition) c.table().bars().img_RDinglan.Picture = c.table().bars().img_old_RDinglan.Picture.value();
  c.table().events().SeatEmptied(i);
}

void StartReadyCountdown(TableState& t, PlayControls& play, int seconds) {
  t.readyCountdownOn = true;
  t.countdownSecs = seconds;
  play.Number.Caption = QString::number(seconds);
  // A call at the own seat colours the label green, and this turns it black for the ready
  // countdown.
  play.Number.ForeColor = forms::RGB(0, 0, 0);
  play.Time_Img.Visible = true;
  play.Number.Visible = true;
  play.Time_Img.ZOrder(0);
  play.Number.ZOrder(0);
  play.lblBeishu.Visible = false;
}

}  // namespace

QString DepartureNotice(const std::string& nicknameGbk, double secondsSinceMidnight) {
  const int seconds = static_cast<int>(secondsSinceMidnight);
  // The numbers are filled into the time pattern alone, before the strings are joined, so a "%1"
  // in a nickname stays as it is. 3905.7 seconds are cut to 3905 and read 1:5:5.
  return platform::text::GbkText(nicknameGbk) + QStringLiteral("退出了游戏 ") +
         QStringLiteral("%1:%2:%3").arg(seconds / 3600).arg(seconds / 60 % 60).arg(seconds % 60);
}

int DepartureCountdownSeconds(bool shortReadyCountdown, bool bossKeyActive) {
  // The boss key is tested first and so overrides a short countdown asked for by the frame.
  if (bossKeyActive) return kBossKeyCountdown;
  return shortReadyCountdown ? kShortCountdown : kLongCountdown;
}

void HandlePlayerDeparture(Client& c, const protocol::PlayerDeparture& departure) {
  TableState& t = c.table().state;
  HideSeatChange(t, c.table().animations());
  c.table().events().PlayerDeparting();
  // An empty name is nobody's, the own seat's included while it has no name yet.
  if (!departure.loginName.empty() && departure.loginName == t.Seats[0].name) c.platform().processEnd.End(0);

  for (int i : PositionsOf(t.Seats, departure.loginName, 1)) {
    c.table().events().SeatLeaving(i, departure.loginName);
    ClearDepartedSeat(c, i);
  }

  if (t.handStartReceived) {
    // Clearing the flag here means a second departure before the next hand start does not restart
    // the countdown.
    t.handStartReceived = false;
    c.table().play().AnNiuState[2] = 0;
    t.inGame = false;
    t.tableResetDone = false;
    if (!c.window.watchMode) {
      StartReadyCountdown(t, c.table().play(),
                          DepartureCountdownSeconds(departure.shortReadyCountdown, c.window.bossKeyActive));
    }
  }
  // StartHand switches the keep-alive off, so it is switched on again here.
  if (!c.KeepAliveOn()) c.SetKeepAlive(true);
  if (c.window.watchMode) {
    c.platform().messageBox.Show(platform::kProgramTitle, QStringLiteral("有用户退出，旁观结束！"));
    c.platform().processEnd.End(0);
  }
}

}  // namespace table
