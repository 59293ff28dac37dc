/*
 * Seats an arriving player: the record goes into the table state, the seat's controls are drawn
 * from it, and the score and hero windows get the same name and avatar. The arrival may also make
 * the table ready for a hand, either because the table is full or because all the other seats show
 * ready marks; tableResetDone links the two ways. The own seat bit must be known before any
 * position is worked out, as positions are counted from it.
 */
#include "table/handlers/player_arrival.h"

#include <QString>
#include <random>

#include "client/client.h"
#include "platform/text/gbk_text.h"
#include "protocol/seat_messages.h"
#include "table/animation_controls.h"
#include "table/player/play_controls.h"
#include "table/seat_controls.h"
#include "table/settlement/hero_window.h"
#include "table/settlement/score_window.h"
#include "table/handlers/seat_change.h"
#include "table/display/seat_labels.h"
#include "table/display/seat_position.h"
#include "table/table.h"
#include "table/table_reset.h"
#include "table/handlers/wealth_display.h"
#include "ui/table_bars.h"

namespace table {
namespace {

constexpr int kFullTable = 5;
constexpr int kVoiceAssignmentArrival = 5;
constexpr int kVipBadgePictures = 1032;

void StopSeatChange(Client& c) {
  table::AnimationControls& a = c.table().animations();
  // Any one sign of a running seat change is enough: the timer, the label or the pending flag.
  // With none of them there is nothing to end.
  if (!a.TimerShuffle.Enabled && !a.LblShuffle.Visible && !c.table().state.seatChangePending) return;
  EndSeatChange(c.table().state, a);
}

bool OtherReadyMarksShown(table::SeatControls& seats) {
  for (int p = 1; p < kSeatCount; ++p) {
    // A mark that does not exist counts as not shown, so the answer is then false.
    if (!seats.OK.Exists(p) || !seats.OK[p].Visible) return false;
  }
  return true;
}

void ResetForComingHand(Client& c) {
  ResetTableForNewRound(c);
  ResetSeatRecords2(c);
  // Stops HandlePlayerArrival from resetting a second time when DrawSeat has already done it.
  c.table().state.tableResetDone = true;
}

// The seat is announced taken; its mark shows when a listener says so.
void TellSeatTaken(Client& c, int p, const protocol::PlayerArrival& arrival, int avatar) {
  // A listener that answers false leaves the avatar's visibility as it was; DrawSeat still loads
  // its picture.
  if (!c.table().events().SeatTaken(p, arrival.propsAllowed, avatar)) return;
  if (c.table().seats().Tou.Exists(p)) c.table().seats().Tou[p].Visible = true;
}

void DrawSeat(Client& c, int p, int avatar, int goldTier, bool ready) {
  table::SeatControls& seats = c.table().seats();
  const protocol::UserRecord& r = c.table().state.Detail[p];
  if (seats.OK.Exists(p)) {
    // The picture fits the player's gold tier and is loaded even when the player is not ready, so
    // that the mark only has to be made visible later.
    resources::LoadResPicture(c.pictures, resources::PictureId(c.pictures.ReadyMarkPics[goldTier]), "GIF",
                              seats.OK[p]);
    if (ready) {
      seats.OK[p].Visible = true;
      seats.OK[p].ZOrder(0);
    }
  }
  // Has to follow the drawing of this seat's own mark, which may be the last one missing.
  if (OtherReadyMarksShown(seats) && !c.table().state.handDealt) ResetForComingHand(c);
  if (seats.Tou.Exists(p)) {
    resources::LoadResPicture(c.pictures, resources::PictureId(c.pictures.AvatarPics[avatar]), "GIF",
                              seats.Tou[p]);
  }
  if (p == 1) c.table().bars().name1.Caption = platform::text::GbkText(r.username);
  if (p == 4) c.table().bars().name2.Caption = platform::text::GbkText(r.username);
  if (seats.Nid.Exists(p)) {
    seats.Nid[p].Caption = QStringLiteral("[") + platform::text::GbkText(r.nameTag) + QStringLiteral("] ") +
                           platform::text::GbkText(r.username);
    forms::Color color = 0;
    // When NicknameColor returns false, the label keeps the colour it had.
    if (NicknameColor(r.vip, color)) seats.Nid[p].ForeColor = color;
  }
  auto& badges = c.table().seats().img_vip;
  // Restarts the count, so the badge drawn below stands for a full ten ticks of VipBadgeStep.
  c.table().state.VipBadgeTicks[p] = 0;
  if (r.vip >= 1 && r.vip <= 6) {
    if (badges.Exists(p)) {
      // The arrival picture comes just before the level's four frames: level 3 loads 1032 + 12 =
      // 1044, and VipBadgeStep then picks from 1045 to 1048.
      resources::LoadResPicture(c.pictures, kVipBadgePictures + 4 * r.vip, "GIF", badges[p]);
      badges[p].Visible = true;
      badges[p].ZOrder(0);
    }
    c.table().state.VipBadgeFrame[p] = 1;
    c.table().state.vipBadgeAnimOn = true;
  } else if (badges.Exists(p)) {
    badges[p].Visible = false;
  }
  if (seats.Cash.Exists(p)) {
    seats.Cash[p].Caption = QString::number(r.gold) + QStringLiteral("金币");
    seats.Cash[p].ZOrder(0);
  }
  if (seats.Level.Exists(p)) {
    seats.Level[p].Caption = platform::text::GbkText(r.levelTitle);
    seats.Level[p].ZOrder(0);
  }
  if (seats.Nid.Exists(p)) seats.Nid[p].ZOrder(0);
}

// The arriving player's name and avatar in the score sheet, the scoreboard and the record of the seat.
void FillResultSeat(Client& c, int p, int avatar) {
  // The record keeps the name in its stored bytes; only the captions get the decoded text.
  const std::string& username = c.table().state.Detail[p].username;
  const QString name = platform::text::GbkText(username);
  const int picture = resources::PictureId(c.pictures.AvatarPics[avatar]);
  ScoreForm& score = c.table().Score().Get();
  // The avatar index is kept as text both here and in ScoreSeats.
  score.Tou[p].Tag = QString::number(avatar);
  score.ID[p].Caption = name;
  resources::LoadResPicture(c.pictures, picture, "GIF", score.Tou[p]);
  HeroForm& hero = c.table().Hero().Get();
  hero.ID[p].Caption = name;
  resources::LoadResPicture(c.pictures, picture, "GIF", hero.Tou[p]);
  c.table().state.ScoreSeats[p] = {username, std::to_string(avatar)};
}

void LayOutWealthLabel(Client& c) {
  table::PlayControls& play = c.table().play();
  const std::int32_t n = MinPositiveWealth(c.table().state.SeatWealth);
  const float sx = c.window.ScaleX;
  play.lbwealth.Caption = QString::number(n);
  play.lbwealth.FontSize = n >= 100 ? 13 : 18;
  play.lbwealth.Top = play.Imgwealth.Top + (n >= 100 ? 5 : 0);
  // Exactly at scale 1 the label stands at 990 for any figure. At scale 0.5 a figure of 120 goes
  // to 500 and one of 40 to 501.
  play.lbwealth.Left = sx == 1.0f ? 990 * sx : (n >= 100 ? 1000 : 1002) * sx;
}

void ShowWealth(Client& c, int p, std::int32_t multiple) {
  table::PlayControls& play = c.table().play();
  c.table().state.isWealthMutiple = multiple;
  const bool shown = multiple != 0;
  if (shown) {
    for (int i = 0; i < 3; ++i) {
      if (play.lbfont.Exists(i)) play.lbfont[i].Visible = true;
    }
    // Written before the layout, which takes the figure from all seats' wealth, this one included.
    // A multiple of 0 skips both and just hides the display.
    c.table().state.SeatWealth[p] = multiple;
    LayOutWealthLabel(c);
  }
  play.Imgwealth.Visible = shown;
  play.lbwealth.Visible = shown;
}

}  // namespace

void HandlePlayerArrival(Client& c, const protocol::PlayerArrival& arrival) {
  TableState& t = c.table().state;
  StopSeatChange(c);
  ++t.seatEventCount;
  // Taken from the first arrival that finds it unset, and before SeatPosition needs it. The mask
  // keeps the lowest five bits, so 36 becomes 4.
  if (t.Seats[0].SeatBit == 0) t.Seats[0].SeatBit = arrival.ownSeatBit & 31;
  const int p = SeatPosition(arrival.arrivingSeatBit, t.Seats[0].SeatBit);
  if (p == 0) c.table().play().AnNiuState[2] = 0;
  ++t.playerCount;
  if (t.playerCount == kFullTable && !t.handDealt) {
    c.BringTableWindowUp();
  }
  t.Seats[p].name = arrival.record.uid;
  // The own seat's bit was settled above and is not overwritten.
  if (p != 0) t.Seats[p].SeatBit = arrival.arrivingSeatBit & 31;
  c.table().state.Detail[p] = arrival.record;
  const int goldTier = GoldTier(arrival.record.gold);
  const int avatar = AvatarIndex(arrival.record.code, goldTier);
  TellSeatTaken(c, p, arrival, avatar);
  DrawSeat(c, p, avatar, goldTier, arrival.ready);
  FillResultSeat(c, p, avatar);
  // If DrawSeat has just reset the table, this whole block is skipped, the ticker line included.
  if (t.playerCount == kFullTable && !t.tableResetDone) {
    ResetForComingHand(c);
    c.systemLines().SetTickerRow(0, QStringLiteral("游戏将在15秒内开始"));
  }
  if (arrival.ownSeatBit != 0) ShowWealth(c, p, arrival.wealthMultiple);
  if (t.seatEventCount == kVoiceAssignmentArrival) {
    // Moves the count past five, so the next arrival makes it 7 and the voices are not dealt out
    // again on this count.
    t.seatEventCount = kVoiceAssignmentArrival + 1;
    c.table().play().AnNiuState[5] = 0;
    c.table().play().AnNiuState[6] = 0;
    // Setting the lowest bit makes the seed odd and therefore never zero.
    std::minstd_rand random(c.platform().clock.Ticks() | 1u);
    AssignSeatVoices(c.table().state.Detail, random);
  }
  c.table().events().SeatArrived(p);
}

}  // namespace table
