// The scene's steps of a hand on the player's side.

#include "resources/sound_player.h"
#include "support/scene.h"
#include "table/card_controls.h"
#include "table/player/play_controls.h"
#include "table/table.h"
#include "table/table_reset.h"

namespace {

// Card i is dealt with its left edge at 130 + i * 19.8, so entry 5 lies at 229.
constexpr int kDealLeft = 130;
constexpr double kDealStep = 19.8;

}  // namespace

// StartLoop enables the timer without moving the clock, so the test begins before the first tick.
void Scene::SitAtRunningTable() {
  SeatBesideHall(c, p.hallLink, "me");
  resources::StartSound(c.sound, "/game");
  c.data.loggedIn = true;
  Connect();
  StartLoop();
  table::ResetTableForNewRound(c);
}

void Scene::DealOwnHand(std::initializer_list<cards::CardValue> hand) {
  table::SeatRecord& own = c.table().state.Seats[0];
  own.count = 0;
  for (const cards::CardValue value : hand) {
    const int i = own.count++;
    // The second field is the index of the card's image, which Raise and IsRaised use to get from
    // a hand entry to its picture.
    own.Cards[i] = {value, i};
    forms::Image& image = c.table().cards().cardImage0[i];
    image.Move(kDealLeft + i * kDealStep, c.table().state.cardBaseTop);
    image.Visible = true;
  }
}

// An invalid type with no cards stands for a lead, which OpenOwnTurnAfter turns into mustPlay.
void Scene::OpenOwnTurn(int seconds) {
  OpenOwnTurnAfter(cards::PlayType::Invalid, {}, seconds);
}

void Scene::OpenOwnTurnAfter(cards::PlayType type, std::initializer_list<cards::CardValue> played,
                             int seconds) {
  table::TableState& t = c.table().state;
  t.optcheck = kOptcheck;
  t.formerType = cards::Code(type);
  t.formerCount = static_cast<int>(played.size());
  int j = 0;
  // The rank goes above the low byte and the suit into it: rank 10 with suit 3 gives 2563.
  for (const cards::CardValue v : played) t.FormerCards[j++] = cards::Rank(v) * 256 + cards::Suit(v);
  t.mustPlay = type == cards::PlayType::Invalid;
  t.hints = {};
  for (int i = 0; i < 3; ++i) {
    forms::Image& button = c.table().play().Operation[i];
    // Button 2 is hidden and disabled when the player must lead; when following, all three can be
    // used.
    button.Visible = !(t.mustPlay && i == 2);
    button.Enabled = button.Visible;
  }
  t.turnActive = t.canPlay = t.turnTimeoutArmed = true;
  t.countdownSecs = seconds;
  t.playCountdownOn = true;
  c.table().play().Time_Img.Visible = true;
  c.table().play().Number.Visible = true;
}

void Scene::Raise(int entry) {
  const int ind = c.table().state.Seats[0].Cards[entry].ind;
  // The press goes through the card's own mouse handler, and is left out for a raised card so that
  // a second Raise changes nothing.
  if (!IsRaised(entry)) c.table().cards().cardImage0.MouseDown(ind, 1, 0, 0, 0);
}

bool Scene::IsRaised(int entry) {
  const int ind = c.table().state.Seats[0].Cards[entry].ind;
  // Top grows downwards, so a raised card has the smaller value and one exactly at the base line
  // is at rest.
  return c.table().cards().cardImage0[ind].Top < c.table().state.cardBaseTop;
}

std::vector<protocol::CommandFrame> Scene::SentOnceWritten() {
  std::vector<protocol::CommandFrame> frames = SentFrames();
  // Ends only when the ring is empty, so the main loop must be running and able to send.
  while (!c.data.SendRing.Empty()) {
    Tick();
    for (const protocol::CommandFrame& f : SentFrames()) frames.push_back(f);
  }
  return frames;
}
