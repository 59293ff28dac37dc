/*
 * Passes hand-start frames through ReadHandStart to HandleHandStart in a scene with five seats
 * taken, then checks the table's state and its controls. A deal gives each seat 31 cards, and
 * another seat that is landlord is counted at 38 at once. The own seat as landlord stays at 31
 * until a second frame brings the seven extra cards. State lasts between calls, so several tests
 * deal more than once to show that nothing of the former hand remains.
 */
#include "table/handlers/hand_start.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "rewards/rewards.h"
#include "support/fake_process_end.h"
#include "support/hand_frames.h"
#include "support/scene.h"
#include "table/card_controls.h"
#include "table/player/play_controls.h"
#include "table/seat_controls.h"
#include "table/table.h"

namespace {

using cards::MakeCard;

// Positions count round from the own seat, which is 0, and wrap from bit 16 to bit 1.
constexpr std::uint8_t kOwn = Scene::kOwnSeatBit;  // seat 2; positions: bit 8 → 1, 16 → 2, 1 → 3, 2 → 4

// A plug-in frame held back during the hand goes out at the deal, unless the plug-in still awaits it.
TEST(HandStartTest, TheDealSendsAHeldFrameThatIsNoLongerAwaited) {
  for (const bool awaited : {false, true}) {
    Scene s;
    s.SeatFiveAtLaidOutTable();
    protocol::CommandFrame held;
    // Gives the held frame content, so that it differs from the empty CommandFrame that a cleared
    // slot holds.
    held.setCommandCode(protocol::CommandCode{45});
    s.c.data.HeldFrameA = held;
    s.c.data.holdNextFrameA = awaited;
    table::HandleHandStart(s.c, protocol::ReadHandStart(DealFrame(kOwn, 1)));
    // A frame still awaited stays in its slot and nothing is marked for sending; otherwise the
    // slot is emptied and sendPending is set.
    EXPECT_EQ(s.c.data.HeldFrameA, awaited ? held : protocol::CommandFrame()) << awaited;
    EXPECT_EQ(s.c.data.sendPending, !awaited) << awaited;
  }
}

TEST(HandStartTest, TheDealSortsTheOwnHandAndCountsHiddenCards) {
  for (const float scale : {1.0f, 0.78125f}) {
    for (const std::uint8_t landlord : {kOwn, std::uint8_t{1}}) {
      Scene s(scale);
      s.SeatFiveAtLaidOutTable();
      table::HandleHandStart(s.c, protocol::ReadHandStart(DealFrame(kOwn, landlord)));
      const table::TableState& t = s.c.table().state;
      SCOPED_TRACE(testing::Message() << "scale " << scale << " landlord " << int(landlord));
      ASSERT_EQ(t.Seats[0].count, 31);
      // The hand is sorted from the highest rank down, 17 at the left and 3 at the right.
      EXPECT_EQ(cards::Rank(t.Seats[0].Cards[0].value), 17);
      EXPECT_EQ(cards::Rank(t.Seats[0].Cards[30].value), 3);
      auto& images = s.c.table().cards().cardImage0;
      for (int k = 0; k < 31; ++k) {
        // Each card's ind names the image that shows it; after the sort it equals the card's
        // place.
        EXPECT_EQ(t.Seats[0].Cards[k].ind, k);
        EXPECT_TRUE(images[k].Visible);
        EXPECT_EQ(images[k].Top, t.cardBaseTop);
      }
      const bool ownLandlord = landlord == kOwn;
      // The small layout scales the start but has a step of its own, 17.1 and not 19.8 * 0.78125 =
      // 15.47. For an own landlord the first card stands at 105 * 0.78125 = 82.03 and the last at
      // 82.03 + 30 * 17.1 = 595.03.
      const double first = scale == 1.0f ? (ownLandlord ? 130 : 140) : (ownLandlord ? 105 : 115) * scale;
      const double step = scale == 1.0f ? 19.8 : 17.1;
      EXPECT_NEAR(images[0].Left, first, 0.01);
      EXPECT_NEAR(images[30].Left, first + 30 * step, 0.01);
      EXPECT_TRUE(s.ShowsPicture(images[0], resources::PictureId(s.c.pictures.HandCardPics[17])));
      // Landlord bit 1 is position 3, as in the table beside kOwn.
      const int landlordPos = ownLandlord ? 0 : 3;
      EXPECT_EQ(t.landlordPos, landlordPos);
      for (int p = 1; p < 5; ++p) {
        EXPECT_EQ(t.Seats[p].count, p == landlordPos ? 38 : 31) << p;
        // The image base is the index of the seat's last card, one less than its count.
        EXPECT_EQ(t.SeatImageBase[p], p == landlordPos ? 37 : 30) << p;
      }
      EXPECT_TRUE(t.inGame);
      EXPECT_TRUE(t.handDealt);
      // The whole list is compared, so a second message to the hall would fail as well.
      EXPECT_EQ(s.PostedToHall(), std::vector<std::uint32_t>{0x467});
    }
  }
}

// Where the widget stands among its siblings: a higher place is drawn over a lower one.
int StackingPlace(const forms::Control& control) {
  // Qt keeps sibling widgets in children() in drawing order, and raising one moves it to the end.
  // Places can be compared only between controls of the same parent.
  const QWidget* widget = control.widget();
  return static_cast<int>(widget->parentWidget()->children().indexOf(widget));
}

// A deal that comes while the last hand still shows: the landlord's 38 cards, one of them played
// into the play area at the small size. The new hand shows on images 0..30 at the resting line in
// the hand's size, each drawn over the one before and under the markers; the others are hidden.
TEST(HandStartTest, ADealOverTheLastHandShowsExactlyTheNewHand) {
  Scene s;
  s.SeatFiveAtLaidOutTable();
  const auto extra =
      Values({MakeCard(60, 15, 8), MakeCard(61, 14, 8), MakeCard(62, 8, 8, 1), MakeCard(63, 4, 2),
              MakeCard(64, 6, 2), MakeCard(65, 7, 2), MakeCard(66, 10, 2)});
  table::HandleHandStart(s.c, protocol::ReadHandStart(DealFrame(kOwn, kOwn)));
  table::HandleHandStart(s.c, protocol::ReadHandStart(ExtraCardsFrame(kOwn, extra)));
  auto& images = s.c.table().cards().cardImage0;
  // Taken before image 5 is resized, as the width that the new deal must restore.
  const double handWidth = images[5].Width;
  images[5].Move(400, 300, 46, 61);
  // Order 0 brings the image to the front, out of its place in the hand, so the new deal has to
  // restack it.
  images[5].ZOrder(0);
  for (int k = 0; k < 38; ++k) ASSERT_TRUE(images[k].Visible) << k;

  table::HandleHandStart(s.c, protocol::ReadHandStart(DealFrame(kOwn, 1)));
  const table::TableState& t = s.c.table().state;
  for (int k = 0; k < 38; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(bool(images[k].Visible), k < 31);
    EXPECT_DOUBLE_EQ(images[k].Width, handWidth);
    // The images past the new hand must be hidden and back at the hand's width; their place and
    // stacking do not matter.
    if (k >= 31) continue;
    EXPECT_EQ(images[k].Top, t.cardBaseTop);
    if (k > 0) EXPECT_GT(StackingPlace(images[k]), StackingPlace(images[k - 1]));
  }
  EXPECT_GT(StackingPlace(s.c.mainForm().bars.imgLocation), StackingPlace(images[30]));
}

TEST(HandStartTest, TheLandlordMarkerStandsByTheLandlordsPosition) {
  struct Case {
    std::uint8_t landlord;
    double left;
    double top;  // NAN: beside the left or right ornament
  };
  const float scale = 0.78125f;
  // One scene serves all five deals, so each deal has to move the marker away from where the last
  // one put it.
  Scene s(scale);
  s.SeatFiveAtLaidOutTable();
  mainwindow::MainForm& form = s.c.mainForm();
  // Lines up the marker's bottom edge with that of ImageML, for positions 1 and 4.
  const double beside = form.bars.ImageML.Top + form.bars.ImageML.Height - s.c.table().seats().imgDizhu.Height;
  // In the order of positions 0 to 4. Scaled by 0.78125 the left edges are 750, 68.75, 237.5,
  // 481.25 and 687.5; the 20 above imgBeishu is not scaled.
  const Case kCases[] = {{kOwn, 960 * scale, s.c.table().play().imgBeishu.Top - 20},
                         {8, 88 * scale, beside},
                         {16, 304 * scale, 105 * scale},
                         {1, 616 * scale, 105 * scale},
                         {2, 880 * scale, beside}};
  for (const Case& k : kCases) {
    table::HandleHandStart(s.c, protocol::ReadHandStart(DealFrame(kOwn, k.landlord)));
    EXPECT_NEAR(s.c.table().seats().imgDizhu.Left, k.left, 0.01) << int(k.landlord);
    EXPECT_NEAR(s.c.table().seats().imgDizhu.Top, k.top, 0.01) << int(k.landlord);
    EXPECT_TRUE(s.c.table().seats().imgDizhu.Visible);
  }
}

TEST(HandStartTest, ExtraCardsCompleteTheOwnHandOrOnlyCloseTheTurnOfAnother) {
  Scene s;
  s.SeatFiveAtLaidOutTable();
  table::HandleHandStart(s.c, protocol::ReadHandStart(DealFrame(kOwn, kOwn)));
  // Seven cards, which take the own hand from 31 to 38; id 62 is the special one.
  const auto extra =
      Values({MakeCard(60, 15, 8), MakeCard(61, 14, 8), MakeCard(62, 8, 8, 1), MakeCard(63, 4, 2),
              MakeCard(64, 6, 2), MakeCard(65, 7, 2), MakeCard(66, 10, 2)});
  table::HandleHandStart(s.c, protocol::ReadHandStart(ExtraCardsFrame(kOwn, extra)));
  const table::TableState& t = s.c.table().state;
  EXPECT_EQ(t.Seats[0].count, 38);
  for (int k = 0; k < 38; ++k) EXPECT_EQ(t.Seats[0].Cards[k].ind, k);
  for (int k = 0; k + 1 < 38; ++k) {
    // Equal ranks may stand side by side, so the order is checked as not rising.
    EXPECT_GE(cards::Rank(t.Seats[0].Cards[k].value), cards::Rank(t.Seats[0].Cards[k + 1].value)) << k;
  }
  auto& images = s.c.table().cards().cardImage0;
  // The longer hand keeps the landlord's start and step: 130 + 37 * 19.8 = 862.6.
  EXPECT_NEAR(images[37].Left, 130 + 37 * 19.8, 0.01);
  // The special card wears its own face wherever the sort put it.
  int special = 0;
  for (int k = 0; k < 38; ++k) {
    if (cards::IsSpecialCard(t.Seats[0].Cards[k].value)) special = k;
  }
  EXPECT_TRUE(s.ShowsPicture(images[t.Seats[0].Cards[special].ind],
                             resources::PictureId(s.c.pictures.SpecialCardPic)));

  // Set by hand, so that finding it false afterwards shows that the second frame closed the turn.
  s.c.table().state.turnActive = true;
  const auto counts = [&] {
    std::vector<int> n;
    for (const table::SeatRecord& seat : s.c.table().state.Seats) n.push_back(seat.count);
    return n;
  };
  const std::vector<int> before = counts();
  // Bit 8 is another seat's: the cards in the frame go into no hand, and all counts stay as they
  // were.
  table::HandleHandStart(s.c, protocol::ReadHandStart(ExtraCardsFrame(8, extra)));
  EXPECT_EQ(counts(), before);
  EXPECT_FALSE(t.turnActive);
  EXPECT_TRUE(t.prevTrickAllowed);
}

TEST(HandStartTest, HostileHandStartsKeepEveryCountWithinASeat) {
  Scene s;
  s.SeatFiveAtLaidOutTable();
  // Every hand start marks the landlord seat again; its count never passes 38.
  for (int i = 0; i < 4; ++i) table::HandleHandStart(s.c, protocol::ReadHandStart(DealFrame(kOwn, 16)));
  for (const std::uint8_t count : {std::uint8_t{0}, std::uint8_t{38}, std::uint8_t{200}, std::uint8_t{255}}) {
    // Sets every landlord bit at once, then overwrites byte 8 with card counts that include 200
    // and 255, far more than a seat can take. The limits are checked once, after all the frames.
    protocol::CommandFrame frame = DealFrame(kOwn, 0xFF);
    frame.setU8(8, count);
    table::HandleHandStart(s.c, protocol::ReadHandStart(frame));
  }
  for (const table::SeatRecord& seat : s.c.table().state.Seats) {
    EXPECT_GE(seat.count, 0);
    EXPECT_LE(seat.count, 38);
  }
}

// The hand runs (a purchase then waits for its end) only once the table came forward: a hall gone
// by then ends the program first.
TEST(HandStartTest, AHallGoneWhenTheTableComesForwardEndsTheProgramBeforeTheHandRuns) {
  Scene s;
  s.SeatFiveAtLaidOutTable();
  // A minimized window makes the deal bring the table forward, which is where the missing hall is
  // noticed.
  s.c.mainForm().WindowState = forms::WindowState::Minimized;
  s.p.hallLink.RemoveWindow(Scene::kHallTitle);
  EXPECT_THROW(table::HandleHandStart(s.c, protocol::ReadHandStart(DealFrame(kOwn, 1))), ProcessEnded);
  EXPECT_FALSE(s.c.rewards().state.handRunningBuy);
}

TEST(HandStartTest, ACardWithoutAFaceStepsBackToTheHall) {
  Scene s;
  s.SeatFiveAtLaidOutTable();
  // Starts from a normal window, so that Minimized at the end is the work of the deal.
  s.c.mainForm().WindowState = forms::WindowState::Normal;
  std::vector<std::uint32_t> cards = DealtCards();
  // A value of 0 has no face to show. The window steps back to the hall, yet the seat still counts
  // all 31 cards.
  cards[5] = 0;
  table::HandleHandStart(s.c, protocol::ReadHandStart(DealFrame(kOwn, 1, cards)));
  EXPECT_EQ(s.c.mainForm().WindowState, forms::WindowState::Minimized);
  EXPECT_EQ(s.CommandsToHall().back(), 0xF120u);
  EXPECT_EQ(s.c.table().state.Seats[0].count, 31);
}

}  // namespace
