/*
 * Runs the show-hand step from question to answer. A question puts up the clock, a countdown and
 * the two answer buttons; a relay carries a seat's answer, which removes the buttons for the own
 * seat and lays out cards or raises a bubble for another. The drawing code reports success as a
 * bool, and DrawOrStepBack receives it.
 */
#include "table/handlers/show_hand.h"

#include <algorithm>

#include "client/client.h"
#include "table/card_controls.h"
#include "table/player/play_controls.h"
#include "table/seat_controls.h"
#include "protocol/hand_messages.h"
#include "table/display/card_faces.h"
#include "table/display/open_hands.h"
#include "table/display/seat_position.h"
#include "table/display/step_back.h"
#include "table/table.h"
#include "table/display/turn_clock.h"

namespace table {
namespace {

constexpr int kShowHandSeconds = 8;
constexpr int kBossKeyShowHandSeconds = 2;
// How far above the resting line each position's shown cards first stand (index: position).
constexpr int kShownCardRise[] = {0, 300, 350, 250, 200};

void AskToShowHand(Client& c) {
  TableState& t = c.table().state;
  PlayControls& play = c.table().play();
  // The clock stands at a fixed place here; only the label's offset scales.
  PlaceClock(play, 488, 400, c.window.ScaleX, c.window.ScaleY);
  play.Time_Img.Visible = true;
  play.Number.Visible = true;
  t.showHandAsked = true;
  t.turnActive = false;
  // The turn handler uses countdownSecs as well, so the play countdown goes off here and
  // showHandAsked marks what the seconds are now for.
  t.playCountdownOn = false;
  t.countdownSecs = c.window.bossKeyActive ? kBossKeyShowHandSeconds : kShowHandSeconds;
  t.speakBubbleOn = true;
  for (int i = 0; i < 2; ++i) {
    play.tanpai_Image[i].Visible = true;
    play.tanpai_Image[i].Enabled = true;
  }
}

void HideShowHandButtons(PlayControls& play) {
  // AskToShowHand shows both buttons together, so the first one answers for the pair.
  if (!play.tanpai_Image[0].Visible) return;
  play.tanpai_Image[0].Visible = false;
  play.tanpai_Image[1].Visible = false;
}

void HideSeatPicture(SeatControls& seats, int p) {
  if (seats.shanImage.Exists(p)) seats.shanImage[p].Visible = false;
}

// Lays the shown cards of position p (1..4) face up; the seat's card count stays as it is, so a
// landlord that shows its dealt cards still counts its seven unseen ones.
bool LayOutShownHand(Client& c, int p, const std::vector<std::uint32_t>& shown) {
  TableState& t = c.table().state;
  auto& images = c.table().cards().cardImage(p);
  const float sx = c.window.ScaleX;
  bool drawn = true;
  // Cards beyond kMaxHandCards are dropped, which bounds the writes to the seat's Cards.
  const int n = static_cast<int>(std::min<std::size_t>(shown.size(), kMaxHandCards));
  for (int i = 0; i < n; ++i) {
    const auto v = static_cast<cards::CardValue>(shown[i]);
    t.Seats[p].Cards[i] = {v, i};
    if (images.Exists(i)) {
      forms::Image& image = images[i];
      image.Stretch = true;
      // Only the left edge scales, not the step between cards. At scale 1 card 5 stands at 150 + 5
      // * 19.8 = 249; at scale 1.25 it stands at 156.25 + 5 * 17.1 = 241.75.
      image.Left = static_cast<float>(sx == 1.0f ? 150.0 * sx + i * 0.22 * 90 : 125.0 * sx + i * 0.19 * 90);
    }
    // ShowCardFace stands left of the &&, so the remaining cards are still drawn after one has
    // failed, and the failure is kept in drawn.
    drawn = ShowCardFace(c.pictures, images, i, v, FaceSize::Small, SpecialTest::FlagOnly) && drawn;
    if (images.Exists(i)) {
      images[i].Top = t.cardBaseTop - kShownCardRise[p];
      images[i].Visible = true;
      images[i].ZOrder(0);
    }
    HideSeatPicture(c.table().seats(), p);
  }
  t.Seats[p].known = n;
  drawn = ShowOpenHand(t, c, c.pictures, p, sx, c.window.ScaleY) && drawn;
  c.table().play().Time_Img.ZOrder(0);
  c.table().play().Number.ZOrder(0);
  t.SeatShowsCards[p] = true;
  // Needed for an empty list, where the loop body with the same call does not run.
  HideSeatPicture(c.table().seats(), p);
  return drawn;
}

void ShowRefusalBubble(Client& c, int p) {
  if (!c.table().seats().Speak.Exists(p)) return;
  forms::Image& bubble = c.table().seats().Speak[p];
  resources::LoadResPicture(c.pictures, resources::PictureId(c.pictures.SpeakBubblePics[p]), "GIF", bubble);
  bubble.Visible = true;
  bubble.ZOrder(0);
}

void RelayAnswer(Client& c, const protocol::ShowHand& relay) {
  // Position 0 is the own seat. It takes the first branch below, so LayOutShownHand and
  // ShowRefusalBubble get only the other positions.
  const int p = SeatPosition(relay.seatBit, c.table().state.Seats[0].SeatBit);
  if (relay.answer != protocol::kHandShown && relay.answer != protocol::kHandNotShown) return;
  if (p == 0) {
    HideShowHandButtons(c.table().play());
  } else if (relay.answer == protocol::kHandShown) {
    DrawOrStepBack(c, [&] { return LayOutShownHand(c, p, relay.cards); });
  } else {
    ShowRefusalBubble(c, p);
  }
}

}  // namespace

void HandleShowHand(Client& c, const protocol::ShowHand& showHand) {
  c.table().events().ShowHandStarting();
  c.table().play().btnJiaofen.Visible = false;
  if (showHand.step == protocol::kShowHandQuestion) {
    AskToShowHand(c);
  } else if (showHand.step == protocol::kShowHandRelay) {
    RelayAnswer(c, showHand);
  }
}

}  // namespace table
