/*
 * Starts a hand or adds the landlord's extra cards to one, depending on what the message says. The
 * common part runs first: listeners are told, the window comes up, the names and session number
 * are kept and the wealth figure is refreshed. StartHand then resets the table if cards are dealt,
 * finds the landlord and draws the hand, and everything drawn for the landlord depends on
 * landlordPos being set by then. A drawing step that refuses a card sends the user back to the
 * hall.
 */
#include "table/handlers/hand_start.h"

#include <algorithm>

#include "client/client.h"
#include "platform/forms/form.h"
#include "platform/hall/hall_messages.h"
#include "protocol/session_messages.h"
#include "table/card_controls.h"
#include "table/display/deal_display.h"
#include "table/player/play_controls.h"
#include "table/player/play_sounds.h"
#include "table/display/seat_position.h"
#include "table/display/step_back.h"
#include "table/seat_controls.h"
#include "table/table.h"
#include "table/display/table_markers.h"
#include "table/table_reset.h"
#include "ui/table_bars.h"

namespace table {
namespace {

constexpr int kLandlordImageBase = 37;
constexpr int kSeatImageBase = 30;

void BringTableForward(Client& c) {
  // A window in the normal state is left as it is, and an active boss key keeps the table from
  // coming up.
  if (c.tableWindow().WindowState == forms::WindowState::Normal || c.window.bossKeyActive) return;
  c.BringTableWindowUp();
}

void ShowWealthMultiple(Client& c) {
  table::PlayControls& play = c.table().play();
  const bool shown = c.table().state.isWealthMutiple != 0;
  // The kept text is whatever the label last showed, not a number worked out here.
  if (shown) c.table().state.strWealthMutiple = play.lbwealth.Caption.value().toStdString();
  play.Imgwealth.Visible = shown;
  play.lbwealth.Visible = shown;
}

void PlaceLandlordMarker(Client& c) {
  forms::Image& marker = c.table().seats().imgDizhu;
  const float sx = c.window.ScaleX;
  const float sy = c.window.ScaleY;
  // Lines up the marker's lower edge with the ornament's: an ornament at 300 with height 200 and a
  // marker 40 high give 300 + 200 - 40 = 460.
  const double besideOrnament = c.table().bars().ImageML.Top + c.table().bars().ImageML.Height - marker.Height;
  switch (c.table().state.landlordPos) {
    case 0:
      marker.Move(960 * sx, c.table().play().imgBeishu.Top - 20);
      break;
    case 1:
      marker.Move(88 * sx, besideOrnament);
      break;
    case 2:
      marker.Move(304 * sx, 105 * sy);
      break;
    case 3:
      marker.Move(616 * sx, 105 * sy);
      break;
    default:
      marker.Move(880 * sx, besideOrnament);
      break;
  }
}

void ReceiveExtraCards(Client& c, const protocol::HandStart& start) {
  TableState& t = c.table().state;
  const int p = SeatPosition(start.seatBit, t.Seats[0].SeatBit);
  if (p == 0) {
    DrawOrStepBack(c, [&] {
      // The result is held back until the images are raised, so the stacking is put in order even
      // when a card was refused.
      const bool drawn = AddOwnExtraCards(t, c.table().cards(), c.pictures, c.window.ScaleX, start.cards);
      BringOwnHandAndMarkersToFront(t, c);
      return drawn;
    });
  } else {
    t.turnActive = false;
    t.inGame = true;
    t.prevTrickAllowed = true;
  }
  BringMarkersToFront(c);
}

void StartHand(Client& c, const protocol::HandStart& start) {
  TableState& t = c.table().state;
  const bool deal = protocol::Deals(start);
  t.turnActive = false;
  // Runs before the deal below, so that the new hand is drawn on a table already reset.
  if (deal) ResetTableForNewRound(c, OwnCardImages::LeftToTheDeal);
  // Dealt or not, a new hand: the parts that come next are its own.
  t.settlementParts.NewHand();
  c.PostToHall(platform::kHallHandStarted);
  c.SetKeepAlive(false);
  c.UnloadExitDialogIfShown();
  t.readyCountdownOn = false;
  t.playCountdownOn = false;
  // The own player's arrival and a departure after a hand start set this entry back to 0.
  c.table().play().AnNiuState[2] = -1;
  t.inGame = true;
  c.SendHeldFrames();
  t.handDealt = true;
  t.seatChangeAnnounced = false;
  for (int p = 0; p < kSeatCount; ++p) {
    if (c.table().seats().OK.Exists(p)) c.table().seats().OK[p].Visible = false;
  }
  t.landlordPos = SeatPosition(start.landlordSeatBit, t.Seats[0].SeatBit);
  if (deal) {
    PlayTableSound(c.sound, c.sound.VoiceSoundDir + "sys010.wav");
    DrawOrStepBack(c, [&] {
      const bool drawn = DealOwnHand(t, c.table().cards(), c.pictures, c.window.ScaleX, start.cards);
      BringOwnHandAndMarkersToFront(t, c);
      return drawn;
    });
  }
  for (int p = 1; p < kSeatCount; ++p) {
    // Needs the landlordPos found above. Position 0 is left out of the loop.
    t.SeatImageBase[p] = p == t.landlordPos ? kLandlordImageBase : kSeatImageBase;
  }
  PlaceLandlordMarker(c);
  if (t.landlordPos != 0) {
    // The landlord's extra cards stay hidden; a seat never counts more cards than it can hold.
    SeatRecord& landlord = t.Seats[t.landlordPos];
    landlord.count = std::min(landlord.count + protocol::kExtraCardCount, kMaxHandCards);
    // The extra cards take the last kExtraCardCount slots, and each slot's image number equals its
    // index.
    for (int k = kMaxHandCards - protocol::kExtraCardCount; k < kMaxHandCards; ++k) landlord.Cards[k].ind = k;
  }
  c.table().seats().imgDizhu.Visible = true;
}

}  // namespace

void HandleHandStart(Client& c, const protocol::HandStart& start) {
  c.table().events().HandStarting();
  BringTableForward(c);
  // Copied ahead of StartHand, and so before its table reset runs.
  for (int k = 1; k < kSeatCount; ++k) c.table().state.SeatNames[k] = c.table().state.Seats[k].name;
  // Kept byte for byte for the reconnect frame.
  c.KeepSessionNumber(start.sessionNumber);
  c.table().state.handStartReceived = true;
  ShowWealthMultiple(c);
  c.table().events().HandRunning();
  if (protocol::BeginsHand(start)) {
    StartHand(c, start);
  } else {
    ReceiveExtraCards(c, start);
  }
}

}  // namespace table
