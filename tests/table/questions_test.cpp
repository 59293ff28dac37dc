/*
 * Plays the call-card and show-hand exchanges on a Scene with five seated players and checks the
 * clock, the countdown flags, the buttons and the card pictures. The order of the messages
 * matters: a request brings up the clock and button that later announcements take away, and a hand
 * is dealt before a seat lays it open. Messages name a seat by its bit, while the controls and
 * seat records are indexed by screen position, counted from the own seat. Coordinates are compared
 * with a small tolerance, and several depend on the scale given to the Scene.
 */
#include <gtest/gtest.h>

#include "protocol/hand_messages.h"
#include "support/hand_frames.h"
#include "support/picture_check.h"
#include "support/scene.h"
#include "table/card_controls.h"
#include "table/handlers/call_card.h"
#include "table/handlers/hand_start.h"
#include "table/display/card_faces.h"
#include "table/handlers/show_hand.h"
#include "table/player/play_controls.h"
#include "table/seat_controls.h"
#include "table/table.h"

namespace {

using cards::MakeCard;

// A position is the index of the seat's bit minus the index of the own bit, modulo 5. The own bit
// 4 has index 2, so bit 1 with index 0 gives (0 - 2 + 5) % 5 = 3.
constexpr std::uint8_t kOwn = Scene::kOwnSeatBit;  // positions: bit 8 → 1, 16 → 2, 1 → 3, 2 → 4

// The card stays 0 for the request and the covered announcement, which these tests send without
// naming one.
protocol::CommandFrame CallFrame(protocol::CallCardForm form, std::uint8_t seatBit, std::uint32_t card = 0) {
  protocol::CallCard call;
  call.form = form;
  call.seatBit = seatBit;
  call.calledCard = card;
  return protocol::MakeCallCardFrame(call);
}

TEST(CallCardTest, TheRequestRunsTheOwnCountdownOrAnotherSeatsClock) {
  struct Case {
    const char* name;
    std::uint8_t seat;
    bool bossKey;
    int seconds;
    double left, top;
    bool own;
  };
  // 0.78125 is 25/32 and exact in a float: the own clock's left edge of 488 becomes 381.25 and its
  // top of 400 becomes 312.5.
  const float scale = 0.78125f;
  const Case kCases[] = {{"own", kOwn, false, 10, 488 * scale, 400 * scale, true},
                         {"own, boss key", kOwn, true, 1, 488 * scale, 400 * scale, true},
                         {"position 3", 1, false, 10, 688 * scale, 128 * scale, false},
                         {"position 1", 8, false, 10, 128 * scale, 313 * scale, false}};
  for (const Case& k : kCases) {
    Scene s(scale);
    s.SeatFiveAtLaidOutTable();
    s.c.window.bossKeyActive = k.bossKey;
    // A ready countdown is left running so that the check below shows the request ending it.
    s.c.table().state.readyCountdownOn = true;
    table::HandleCallCard(s.c, protocol::ReadCallCard(CallFrame(protocol::CallCardForm::Request, k.seat)));
    const table::TableState& t = s.c.table().state;
    table::PlayControls& play = s.c.table().play();
    SCOPED_TRACE(k.name);
    EXPECT_EQ(t.countdownSecs, k.seconds);
    EXPECT_EQ(play.Number.Caption.value(), QString::number(k.seconds));
    EXPECT_NEAR(play.Time_Img.Left, k.left, 0.01);
    EXPECT_NEAR(play.Time_Img.Top, k.top, 0.01);
    // The distance between clock and number is scaled as well: 40 becomes 31.25, which puts the
    // number of the own clock at 412.5.
    EXPECT_NEAR(play.Number.Left, k.left + 40 * scale, 0.01);
    EXPECT_TRUE(play.Time_Img.Visible);
    EXPECT_FALSE(t.readyCountdownOn);
    // Exactly one of the two countdowns runs. The own seat gets the call countdown with its
    // timeout armed and the button to answer with; another seat gets only the play countdown.
    EXPECT_EQ(t.callCardCountdownOn, k.own);
    EXPECT_EQ(t.turnTimeoutArmed, k.own);
    EXPECT_EQ(t.playCountdownOn, !k.own);
    EXPECT_EQ(play.btnJiaofen.Visible, k.own);
    EXPECT_TRUE(t.speakBubbleOn);
  }
}

TEST(CallCardTest, AnnouncementsShowTheCalledCard) {
  Scene s;
  s.SeatFiveAtLaidOutTable();
  table::PlayControls& play = s.c.table().play();
  // The request comes first so that there is a button and a clock to remove. The covered card
  // hides the button and leaves the clock, and the revealed card then hides the clock too.
  table::HandleCallCard(s.c, protocol::ReadCallCard(CallFrame(protocol::CallCardForm::Request, kOwn)));
  table::HandleCallCard(s.c, protocol::ReadCallCard(CallFrame(protocol::CallCardForm::CardCovered, 0)));
  EXPECT_TRUE(s.ShowsPicture(play.jiaopaoImage, resources::PictureId(s.c.pictures.SpecialCardPic)));
  EXPECT_FALSE(play.btnJiaofen.Visible);
  EXPECT_TRUE(play.Time_Img.Visible);

  table::HandleCallCard(
      s.c, protocol::ReadCallCard(CallFrame(protocol::CallCardForm::CardRevealed, 0, MakeCard(5, 10, 4))));
  EXPECT_TRUE(s.ShowsPicture(play.jiaopaoImage, 42));
  EXPECT_TRUE(play.imgBaopai.Visible);
  EXPECT_FALSE(play.Time_Img.Visible);
  EXPECT_FALSE(s.c.table().state.speakBubbleOn);
  EXPECT_TRUE(s.c.table().state.callCardCountdownOn) << "the own answer or the countdown ends it";

  // A card outside the face table leaves the picture as it was.
  table::HandleCallCard(
      s.c, protocol::ReadCallCard(CallFrame(protocol::CallCardForm::CardRevealed, 0, MakeCard(5, 200, 8))));
  EXPECT_TRUE(s.ShowsPicture(play.jiaopaoImage, 42));
}

// The called card's large face shows for its hand and is not kept: a long sitting sees most of the
// 52, and the picture cache would come to hold every one.
TEST(CallCardTest, CalledFacesShowWithoutGrowingThePictureCache) {
  Scene s;
  s.SeatFiveAtLaidOutTable();
  table::PlayControls& play = s.c.table().play();
  // The expected faces are looked up through a picture state of their own, so that the comparison
  // cannot add to the cache being counted.
  resources::PictureState reference;
  // Counted after the table is laid out, so pictures needed for the layout do not pass for growth.
  const std::size_t held = s.c.pictures.cache.Count();
  // Four suits of thirteen ranks, 3 to 15, make 52 different faces, so even one kept face would
  // raise the count.
  for (const int suit : {1, 2, 4, 8}) {
    for (int rank = 3; rank <= 15; ++rank) {
      const cards::CardValue card = MakeCard(5, rank, suit);
      table::HandleCallCard(
          s.c, protocol::ReadCallCard(CallFrame(protocol::CallCardForm::CardRevealed, 0, card)));
      EXPECT_TRUE(ShowsPicture(reference, play.jiaopaoImage, table::PictureCode(card)))
          << "suit " << suit << " rank " << rank;
    }
  }
  EXPECT_EQ(s.c.pictures.cache.Count(), held);
}

// The card list defaults to empty, which suits the question and the answers that only need to take
// the buttons away.
protocol::CommandFrame ShowFrame(std::uint8_t step, std::uint8_t seat, std::uint8_t answer,
                                 std::vector<std::uint32_t> cards = {}) {
  protocol::ShowHand show;
  show.step = step;
  show.seatBit = seat;
  show.answer = answer;
  show.cards = std::move(cards);
  return protocol::MakeShowHandFrame(show);
}

TEST(ShowHandTest, TheQuestionShowsBothAnswersAndAFixedClock) {
  for (const bool bossKey : {false, true}) {
    Scene s(0.78125f);
    s.SeatFiveAtLaidOutTable();
    s.c.window.bossKeyActive = bossKey;
    // The play countdown has to give way to the question, so it is switched on first.
    s.c.table().state.playCountdownOn = true;
    table::HandleShowHand(s.c, protocol::ReadShowHand(ShowFrame(protocol::kShowHandQuestion, 0, 0)));
    table::PlayControls& play = s.c.table().play();
    EXPECT_EQ(s.c.table().state.countdownSecs, bossKey ? 2 : 8);
    EXPECT_TRUE(s.c.table().state.showHandAsked);
    EXPECT_FALSE(s.c.table().state.playCountdownOn);
    // Unlike the clock of a card request, this one stays at 488 whatever the scale. Only the
    // number's offset is scaled, which puts it at 488 + 31.25 = 519.25.
    EXPECT_NEAR(play.Time_Img.Left, 488, 0.01);
    EXPECT_NEAR(play.Number.Left, 488 + 40 * 0.78125, 0.01);
    EXPECT_TRUE(play.tanpai_Image[0].Visible && play.tanpai_Image[1].Visible);
    EXPECT_TRUE(play.tanpai_Image[0].Enabled);

    // The own answer coming back as a relay is what removes both answer pictures.
    table::HandleShowHand(
        s.c, protocol::ReadShowHand(ShowFrame(protocol::kShowHandRelay, kOwn, protocol::kHandShown)));
    EXPECT_FALSE(play.tanpai_Image[0].Visible || play.tanpai_Image[1].Visible);
  }
}

TEST(ShowHandTest, AShownHandLiesFaceUpAndARefusalBringsABubble) {
  Scene s;
  s.SeatFiveAtLaidOutTable();
  // The second argument is the landlord's seat bit. Bit 1 is position 3, so position 2, which
  // shows its hand below, holds the ordinary 31 cards.
  table::HandleHandStart(s.c, protocol::ReadHandStart(DealFrame(kOwn, 1)));
  // The seat shows its 31 cards; the flagged 8 among them has its own small picture.
  std::vector<std::uint32_t> shown = DealtCards();
  // The flagged card replaces one of the dealt cards instead of being added, which keeps the count
  // at 31.
  shown[0] = static_cast<std::uint32_t>(MakeCard(42, 8, 8, 1));
  table::HandleShowHand(
      s.c, protocol::ReadShowHand(ShowFrame(protocol::kShowHandRelay, 16, protocol::kHandShown, shown)));
  const table::TableState& t = s.c.table().state;
  auto& images = s.c.table().cards().cardImage2;
  EXPECT_TRUE(t.SeatShowsCards[2]);
  EXPECT_EQ(t.Seats[2].count, 31);
  // The flagged 8 was sent at index 0, yet a card of rank 17 now lies there: the hand has been put
  // in order, so the loop below has to search for the flagged card.
  EXPECT_EQ(cards::Rank(t.Seats[2].Cards[0].value), 17);
  int special = -1;
  for (int k = 0; k < 31; ++k) {
    if (cards::Flag(t.Seats[2].Cards[k].value) == 1) special = k;
  }
  ASSERT_GE(special, 0);
  EXPECT_TRUE(s.ShowsPicture(images[special], resources::PictureId(s.c.pictures.SpecialSmallCardPic)));
  EXPECT_EQ(s.c.mainForm().WindowState, forms::WindowState::Normal);
  EXPECT_TRUE(images[0].Visible);
  EXPECT_NEAR(images[0].Left, 10, 0.01);
  EXPECT_NEAR(images[0].Top, 115, 0.01);
  EXPECT_NEAR(images[0].Width, 46, 0.01);
  EXPECT_FALSE(s.c.table().seats().shanImage[2].Visible);

  // Bit 2 is position 4, a seat that has not shown its hand, so its flag has to stay false after
  // the refusal.
  table::HandleShowHand(
      s.c, protocol::ReadShowHand(ShowFrame(protocol::kShowHandRelay, 2, protocol::kHandNotShown)));
  EXPECT_TRUE(s.c.table().seats().Speak[4].Visible);
  EXPECT_TRUE(s.ShowsPicture(s.c.table().seats().Speak[4], 238));
  EXPECT_FALSE(t.SeatShowsCards[4]);
}

TEST(ShowHandTest, OpenHandsFillRowsOfThirteen) {
  Scene s;
  s.SeatFiveAtLaidOutTable();
  // The landlord at position 2 holds 38 cards.
  table::HandleHandStart(s.c, protocol::ReadHandStart(DealFrame(kOwn, 16)));
  std::vector<std::uint32_t> cards;
  // The first argument gives each card a different number from 1 to 38, while the ranks run from 3
  // to 15 and start again every 13 cards.
  for (int i = 0; i < 38; ++i) cards.push_back(static_cast<std::uint32_t>(MakeCard(i + 1, 3 + i % 13, 1)));
  table::HandleShowHand(
      s.c, protocol::ReadShowHand(ShowFrame(protocol::kShowHandRelay, 16, protocol::kHandShown, cards)));
  auto& images = s.c.table().cards().cardImage2;
  struct Case {
    int image;
    double left, top;
  };
  // Cards lie 15 apart and rows 30 apart. Image 37 is 2 * 13 + 11, so it lies in the third row at
  // 10 + 11 * 15 = 175 across and 115 + 2 * 30 = 175 down.
  const Case kCases[] = {{0, 10, 115}, {12, 10 + 12 * 15, 115}, {13, 10, 145}, {37, 10 + 11 * 15, 175}};
  for (const Case& k : kCases) {
    EXPECT_NEAR(images[k.image].Left, k.left, 0.01) << k.image;
    EXPECT_NEAR(images[k.image].Top, k.top, 0.01) << k.image;
  }
}

}  // namespace
