/*
 * Sends turn messages to a dealt table through MakeTurnFrame, ReadTurn and HandleTurn, so encoding
 * and decoding are exercised along with the handler. One message carries both what the last seat
 * did, a play or a pass, and who acts next, and the handler updates cards, bubbles, buttons, clock
 * and the play to beat from it. The shared state is the TableState: the seats' counts, PlayShown
 * for the cards lying on the table, and the former type, count and cards. A lead prompt starts a
 * new trick and clears the table, while a follow prompt keeps the play to beat.
 */
#include "table/handlers/turn.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

#include "protocol/hand_messages.h"
#include "protocol/turn_messages.h"
#include "platform/forms/stacking.h"
#include "support/hand_frames.h"
#include "support/scene.h"
#include "table/card_controls.h"
#include "table/handlers/hand_start.h"
#include "table/handlers/show_hand.h"
#include "table/player/play_controls.h"
#include "table/seat_controls.h"
#include "table/table.h"

namespace {

using cards::MakeCard;
using ::testing::Contains;
using ::testing::Not;

// The own seat is always at position 0; the other bits follow round the table from there.
constexpr std::uint8_t kOwn = Scene::kOwnSeatBit;  // positions: bit 8 → 1, 16 → 2, 1 → 3, 2 → 4

// An empty card list makes the acted seat a passing one. The defaults give a normal prompt, so a
// test names optcheck only when it wants a prompt that is not honoured.
protocol::CommandFrame TurnFrame(std::uint8_t acted, std::uint8_t next, std::uint8_t trick,
                                 std::vector<std::uint32_t> played = {}, std::uint8_t playType = 0,
                                 std::uint8_t optcheck = 9) {
  protocol::Turn turn;
  turn.actedSeatBit = acted;
  turn.optcheck = optcheck;
  turn.turnSeatBit = next;
  turn.trickState = trick;
  turn.playType = playType;
  turn.playedCards = std::move(played);
  turn.turnSeconds = 12;
  return protocol::MakeTurnFrame(turn);
}

// A seated table after the deal, the landlord at position 3.
struct DealtTable {
  explicit DealtTable(float scale = 1.0f) : s(scale) {
    s.SeatFiveAtLaidOutTable();
    table::HandleHandStart(s.c, protocol::ReadHandStart(DealFrame(kOwn, 1)));
  }
  // Declared before the two references, since members are initialized in this order and both bind
  // to objects inside the scene.
  Scene s;
  table::TableState& t = s.c.table().state;
  mainwindow::MainForm& form = s.c.mainForm();
};

TEST(TurnTest, ButtonsClockAndFlagsOfEachKindOfPrompt) {
  struct Case {
    const char* name;
    std::uint8_t next;
    std::uint8_t trick;
    std::uint8_t optcheck;
    bool play, pass;  // buttons shown
    bool turnActive, canPlay, armed, countdown;
  };
  // The rows separate the flags from one another: with no turn the own seat shows no buttons and
  // turnActive is false, yet canPlay and the timeout are set. A check byte of 0 leaves even the
  // countdown off, whereas another seat's prompt starts the countdown alone.
  const Case kCases[] = {
      {"own lead", kOwn, protocol::kTrickLead, 9, true, false, true, true, true, true},
      {"own follow", kOwn, protocol::kTrickFollow, 9, true, true, true, true, true, true},
      {"own, no turn", kOwn, protocol::kTrickNoTurn, 9, false, false, false, true, true, true},
      {"own, check byte 0", kOwn, protocol::kTrickFollow, 0, false, false, false, false, false, false},
      {"another seat", 16, protocol::kTrickFollow, 9, false, false, false, false, false, true},
  };
  for (const Case& k : kCases) {
    DealtTable d;
    table::HandleTurn(d.s.c, protocol::ReadTurn(TurnFrame(8, k.next, k.trick, {}, 0, k.optcheck)));
    auto& op = d.s.c.table().play().Operation;
    SCOPED_TRACE(k.name);
    EXPECT_EQ(op[0].Visible, k.play);
    EXPECT_EQ(op[1].Visible, k.play);
    EXPECT_EQ(op[2].Visible, k.pass);
    EXPECT_EQ(d.t.turnActive, k.turnActive);
    EXPECT_EQ(d.t.canPlay, k.canPlay);
    EXPECT_EQ(d.t.turnTimeoutArmed, k.armed);
    EXPECT_EQ(d.t.playCountdownOn, k.countdown);
    if (k.countdown) {
      EXPECT_EQ(d.t.countdownSecs, 12);
      EXPECT_EQ(d.s.c.table().play().Number.Caption.value(), "12");
      EXPECT_TRUE(d.s.c.table().play().Time_Img.Visible);
    }
    if (k.play) {
      const double w = op[0].Width;
      // With three buttons the first stands at 556, with two at 526, so the smaller group stays
      // near the middle. Each next one is 1.3 widths to the left: 556 − 1.3 × 60 = 478, then 400.
      EXPECT_NEAR(op[0].Left, k.pass ? 556 : 526, 0.01);
      EXPECT_NEAR(op[1].Left, op[0].Left - 1.3 * w, 0.01);
      if (k.pass) {
        EXPECT_NEAR(op[2].Left, op[1].Left - 1.3 * w, 0.01);
      }
      // A lead cannot be passed, so a missing pass button and mustPlay go together.
      EXPECT_EQ(d.t.mustPlay, !k.pass);
    }
  }
}

// On the small table every seat's spot is scaled: unscaled, the right seat's clock would lie off it.
TEST(TurnTest, TheClockMovesToTheSeatToActScaledForEverySeat) {
  struct Case {
    std::uint8_t next;
    double left, top;
  };
  const float scale = 0.78125f;
  // The right seat gives the clearest number: 792 × 0.78125 = 618.75 on a surface 800 pixels wide.
  const Case kCases[] = {{kOwn, 488 * scale, 400 * scale},
                         {8, 128 * scale, 313 * scale},
                         {16, 218 * scale, 128 * scale},
                         {1, 698 * scale, 128 * scale},
                         {2, 792 * scale, 313 * scale}};
  for (const Case& k : kCases) {
    DealtTable d(scale);
    table::HandleTurn(d.s.c, protocol::ReadTurn(TurnFrame(8, k.next, protocol::kTrickFollow)));
    EXPECT_NEAR(d.s.c.table().play().Time_Img.Left, k.left, 0.01) << int(k.next);
    EXPECT_NEAR(d.s.c.table().play().Time_Img.Top, k.top, 0.01) << int(k.next);
    // The seconds follow the clock at a scaled distance: 40 × 0.78125 = 31.25 pixels to its right.
    EXPECT_NEAR(d.s.c.table().play().Number.Left, k.left + 40 * scale, 0.01) << int(k.next);
  }
}

// The top seats' spots lie on the rows their open hands take: a seat that plays with its hand face
// up has its clock and seconds moved down, clear of its cards, so both can be read.
TEST(TurnTest, TheClockOfASeatPlayingFaceUpStandsClearOfItsCards) {
  for (const float scale : {1.0f, 0.78125f}) {
    for (const std::uint8_t seat : {16, 1}) {
      DealtTable d(scale);
      // The hand has to be open before the prompt arrives, because the clock's place is chosen
      // while the turn is handled.
      table::HandleShowHand(d.s.c, protocol::ReadShowHand(protocol::MakeShowHandFrame(
                                       {.step = protocol::kShowHandRelay,
                                        .seatBit = seat,
                                        .answer = protocol::kHandShown,
                                        .cards = DealtCards()})));
      table::HandleTurn(d.s.c, protocol::ReadTurn(TurnFrame(8, seat, protocol::kTrickFollow)));
      // One rectangle round both the clock and the seconds, so a card between the two would count
      // as an overlap as well.
      const QRect clock =
          d.s.c.table().play().Time_Img.widget()->geometry().united(d.s.c.table().play().Number.widget()->geometry());
      const int position = seat == 16 ? 2 : 3;
      const auto& cards = d.s.c.table().cards().cardImage(position);
      int shown = 0;
      for (int i = 0; i < 38; ++i) {
        if (!cards[i].Visible) continue;
        ++shown;
        EXPECT_FALSE(cards[i].widget()->geometry().intersects(clock)) << scale << " position " << position << " card " << i;
      }
      // Makes sure the loop compared something: the seat's 31 dealt cards must all have been
      // visible.
      EXPECT_EQ(shown, 31) << scale << " position " << position;
      EXPECT_NEAR(d.s.c.table().play().Time_Img.Left, (position == 2 ? 218 : 698) * scale, 0.01) << "the clock only moves down";
      EXPECT_NEAR(d.s.c.table().play().Number.Top, d.s.c.table().play().Time_Img.Top + 2 * scale, 0.01);
    }
  }
}

TEST(TurnTest, PassBubblesShowAtOtherSeatsAfterTheFirstPrompt) {
  DealtTable d;
  auto& speak = d.s.c.table().seats().Speak;
  // No cards were played, which would read as a pass, but the opening prompt of a hand has no play
  // before it to pass on.
  table::HandleTurn(d.s.c, protocol::ReadTurn(TurnFrame(16, 1, protocol::kTrickLead)));
  EXPECT_FALSE(speak[2].Visible) << "the first prompt of the hand";
  table::HandleTurn(d.s.c, protocol::ReadTurn(TurnFrame(16, 1, protocol::kTrickFollow)));
  EXPECT_TRUE(speak[2].Visible);
  EXPECT_TRUE(d.s.ShowsPicture(speak[2], 239));
  // An own pass brings no bubble at the other seats, and handling it also removes the one left at
  // position 2.
  table::HandleTurn(d.s.c, protocol::ReadTurn(TurnFrame(kOwn, 1, protocol::kTrickFollow)));
  for (int p = 1; p < 5; ++p) EXPECT_FALSE(speak[p].Visible) << p;
}

TEST(TurnTest, AnotherSeatsPlayIsShownAndBecomesThePlayToBeat) {
  // The deal gives position 1 its 31 cards, which take the images 0 to 30.
  DealtTable d;
  // Position 1 plays a pair; the seat holds 31 hidden cards.
  const auto pair = Values({MakeCard(90, 9, 2), MakeCard(91, 9, 4)});
  table::HandleTurn(d.s.c, protocol::ReadTurn(TurnFrame(8, kOwn, protocol::kTrickFollow, pair, 2)));
  EXPECT_EQ(d.t.formerType, 2);
  EXPECT_EQ(d.t.formerCount, 2);
  // A card to beat is stored as rank × 256 + suit, without its number: 9 × 256 + 2 = 2306.
  EXPECT_EQ(d.t.FormerCards[0], 9 * 256 + 2);
  EXPECT_EQ(d.t.Seats[1].count, 29);
  EXPECT_EQ(d.t.PlayShown[1].count, 2);
  auto& images = d.s.c.table().cards().cardImage1;
  // A play takes its images from the end of the hidden hand: with 31 cards held, the pair uses 30
  // and 29 and the seat keeps 0 to 28.
  EXPECT_EQ(d.t.PlayShown[1].images[0], 30);
  EXPECT_EQ(d.t.PlayShown[1].images[1], 29);
  EXPECT_TRUE(images[30].Visible);
  EXPECT_EQ(d.t.Seats[1].anchorX, 313);  // nearest(345 − (17.6 + 46) / 2)
  // The cards lie 17.6 apart, one card being 46 wide, so a pair covers 17.6 + 46 = 63.6. Half of
  // that, 31.8, is taken from the middle at 345, giving 313.2 and so 313.
  EXPECT_NEAR(images[30].Left, 313, 0.01);
  EXPECT_NEAR(images[29].Left, 313 + 17.6, 0.01);
  EXPECT_NEAR(images[30].Top, 325, 0.01);

  // A bomb of four by position 4 brings its bubble; a new trick clears the table and the play to beat.
  const auto bomb = Values({MakeCard(80, 5, 1), MakeCard(81, 5, 2), MakeCard(82, 5, 4), MakeCard(83, 5, 8)});
  table::HandleTurn(d.s.c, protocol::ReadTurn(TurnFrame(2, kOwn, protocol::kTrickFollow, bomb, 10)));
  EXPECT_TRUE(d.s.c.table().seats().Speak[4].Visible);
  EXPECT_TRUE(d.s.ShowsPicture(d.s.c.table().seats().Speak[4], 227));
  // Seat 8 passes here and the own seat leads, so the message holds no new play and the effect
  // seen is the clearing alone.
  table::HandleTurn(d.s.c, protocol::ReadTurn(TurnFrame(8, kOwn, protocol::kTrickLead)));
  EXPECT_EQ(d.t.formerType, 0);
  EXPECT_FALSE(images[30].Visible);
}

// The images and labels drawn beside the widget, bottom first.
std::vector<const QWidget*> DrawnStacking(const QWidget& sibling) {
  std::vector<const QWidget*> drawn;
  // Qt keeps child widgets in stacking order and raise() moves one to the end, so the list's order
  // is what lies over what.
  for (const QObject* child : sibling.parentWidget()->children()) {
    const auto* widget = qobject_cast<const QWidget*>(child);
    // Skips children that are not widgets, and widgets that are not drawn on the container itself.
    if (widget && forms::DrawnOnContainer(*widget)) drawn.push_back(widget);
  }
  return drawn;
}

// A play lies over everything else drawn on the table, its cards in their order, and the clock
// with its seconds lies over the play.
TEST(TurnTest, APlayLiesInItsOrderInFrontOfTheTableUnderTheClock) {
  struct Play {
    std::uint8_t acted;
    int position;
    std::vector<std::uint32_t> cards;
  };
  const auto pair = Values({MakeCard(90, 9, 2), MakeCard(91, 9, 4)});
  const auto three = Values({MakeCard(60, 7, 1), MakeCard(61, 7, 2), MakeCard(62, 7, 4)});
  const auto other = Values({MakeCard(50, 11, 1), MakeCard(51, 11, 8)});
  // The second play of one seat and the play of another both have to come out in front of what
  // already lay there, which a single play would not show.
  const struct {
    const char* name;
    std::vector<Play> plays;
  } kCases[] = {
      {"one play", {{8, 1, pair}}},
      {"a seat's second play", {{8, 1, pair}, {8, 1, other}}},
      {"two seats in turn", {{8, 1, pair}, {2, 4, three}}},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.name);
    DealtTable d;
    for (const Play& play : k.plays) {
      table::HandleTurn(d.s.c, protocol::ReadTurn(TurnFrame(play.acted, kOwn, protocol::kTrickFollow, play.cards, 2)));
    }
    // Only the last play is held against the top of the stack; an earlier one may lie anywhere
    // below.
    const Play& last = k.plays.back();
    std::vector<const QWidget*> front;
    // Follows the order of the played cards, not of the image numbers: for the first pair that is
    // image 30, then 29, then the clock and its seconds on top.
    for (int j = 0; j < d.t.PlayShown[last.position].count; ++j) {
      front.push_back(d.s.c.table().cards().cardImage(last.position)[d.t.PlayShown[last.position].images[j]].widget());
    }
    front.push_back(d.s.c.table().play().Time_Img.widget());
    front.push_back(d.s.c.table().play().Number.widget());
    const std::vector<const QWidget*> drawn = DrawnStacking(*front.back());
    // The iterator arithmetic below would step before the start of the list if fewer widgets were
    // drawn.
    ASSERT_GE(drawn.size(), front.size());
    EXPECT_EQ(std::vector<const QWidget*>(drawn.end() - static_cast<std::ptrdiff_t>(front.size()), drawn.end()), front);
  }
}

TEST(TurnTest, ASeatDownToFewCardsShowsHowManyAreLeft) {
  DealtTable d;
  // The count is set by hand instead of playing the seat down. The play of two then leaves 5 − 2 =
  // 3, the number in the caption.
  d.t.Seats[4].count = 5;
  table::HandleTurn(d.s.c,
                    protocol::ReadTurn(TurnFrame(2, kOwn, protocol::kTrickFollow,
                                                 Values({MakeCard(70, 3, 1), MakeCard(71, 3, 2)}), 2)));
  EXPECT_TRUE(d.s.c.table().seats().tishi[4].Visible);
  EXPECT_EQ(d.s.c.table().seats().tishi[4].Caption.value(), QStringLiteral("还剩3张"));
}

TEST(TurnTest, AnOwnPlayTakesOutExactlyThePlayedCardsOnceAndStaysUntilTheNextTrick) {
  DealtTable d;
  table::HandleTurn(d.s.c, protocol::ReadTurn(TurnFrame(2, kOwn, protocol::kTrickLead)));
  table::TableState& t = d.t;
  auto& images = d.s.c.table().cards().cardImage0;
  // The player raised three cards but the server echoes a play of two of them.
  const table::CardEntry a = t.Seats[0].Cards[3];
  const table::CardEntry b = t.Seats[0].Cards[4];
  const table::CardEntry raised = t.Seats[0].Cards[10];
  // Three cards stand 20 pixels above the resting line. If the handler went by what is raised
  // rather than by the message, it would remove the third one too.
  for (const table::CardEntry& e : {a, b, raised}) images[e.ind].Top = t.cardBaseTop - 20;
  const int formerType = t.formerType;
  const protocol::CommandFrame play =
      TurnFrame(kOwn, 8, protocol::kTrickFollow, Values({a.value, b.value}), 2);
  table::HandleTurn(d.s.c, protocol::ReadTurn(play));
  // 31 cards dealt less the 2 in the message.
  EXPECT_EQ(t.Seats[0].count, 29);
  bool raisedKept = false;
  for (int k = 0; k < t.Seats[0].count; ++k) {
    EXPECT_NE(t.Seats[0].Cards[k].value, a.value);
    EXPECT_NE(t.Seats[0].Cards[k].value, b.value);
    raisedKept = raisedKept || t.Seats[0].Cards[k].value == raised.value;
  }
  EXPECT_TRUE(raisedKept);
  EXPECT_EQ(t.PlayShown[0].count, 2);
  // For an own play the type to beat stays as it was, although the former cards are replaced by
  // the played ones.
  EXPECT_EQ(t.formerType, formerType);
  EXPECT_EQ(t.FormerCards[0], cards::Rank(a.value) * 256 + cards::Suit(a.value));
  EXPECT_NEAR(images[a.ind].Top, t.Seats[0].anchorY, 0.01);
  // The play is centred round 495: half of 63.6 is 31.8, and 495 − 31.8 = 463.2 rounds to 463.
  EXPECT_EQ(t.Seats[0].anchorX, 463);  // nearest(495 − (17.6 + 46) / 2)

  // The reconnect answer repeats the last prompt: the play stays shown as it was.
  const double left = images[b.ind].Left;
  // The same message a second time: its cards are no longer in the hand, so the count stays at 29
  // and does not drop to 27.
  table::HandleTurn(d.s.c, protocol::ReadTurn(play));
  EXPECT_EQ(t.Seats[0].count, 29);
  EXPECT_EQ(t.PlayShown[0].count, 2);
  EXPECT_TRUE(images[a.ind].Visible && images[b.ind].Visible);
  EXPECT_NEAR(images[b.ind].Left, left, 0.01);
  EXPECT_NEAR(images[b.ind].Top, t.Seats[0].anchorY, 0.01);
  table::HandleTurn(d.s.c, protocol::ReadTurn(TurnFrame(8, 16, protocol::kTrickLead)));
  EXPECT_FALSE(images[a.ind].Visible) << "a new trick clears the own play";
  EXPECT_FALSE(images[b.ind].Visible);
}

// The landlord at position 2 counts 38 cards from the deal on, but shows only the 31 it was dealt:
// its open hand never draws the seven extra cards, neither as empty entries nor as an earlier hand's.
TEST(TurnTest, ALandlordShowingItsDealtCardsDrawsOnlyThoseAndNeverLeavesTheTable) {
  std::vector<std::uint32_t> all38;
  // The numbers 60 to 97 are all different, so no two of the 38 entries are the same card.
  for (int i = 0; i < 38; ++i) all38.push_back(static_cast<std::uint32_t>(MakeCard(60 + i, 3 + i % 13, 2)));
  for (const bool earlierHand : {false, true}) {
    SCOPED_TRACE(earlierHand ? "an earlier hand filled all 38 entries" : "the entries were never filled");
    DealtTable d;
    // Run after each step, so a failure names the message that minimized the window or sent the
    // restore command to the hall.
    const auto check = [&](const char* step) {
      EXPECT_EQ(d.form.WindowState, forms::WindowState::Normal) << step;
      EXPECT_THAT(d.s.CommandsToHall(), Not(Contains(platform::kScRestore))) << step << ": the hall stays";
    };
    const auto shows = [&](const std::vector<std::uint32_t>& cards) {
      table::HandleShowHand(
          d.s.c, protocol::ReadShowHand(protocol::MakeShowHandFrame({.step = protocol::kShowHandRelay,
                                                                     .seatBit = 16,
                                                                     .answer = protocol::kHandShown,
                                                                     .cards = cards})));
    };
    if (earlierHand) {
      // Fills the seat's 38 entries with known cards first. The next deal must not let entries 31
      // to 37 come back when only 31 cards are shown.
      table::HandleHandStart(d.s.c, protocol::ReadHandStart(DealFrame(kOwn, 16)));
      shows(all38);
    }
    table::HandleHandStart(d.s.c, protocol::ReadHandStart(DealFrame(kOwn, 16)));
    // The landlord's count is 31 + 7 from the deal on, more than the cards whose faces are known.
    ASSERT_EQ(d.t.Seats[2].count, 38);
    shows(DealtCards());
    check("the shown hand");
    // Seven zero values: the seat gets its extra cards without their faces being told to this
    // player.
    table::HandleHandStart(d.s.c,
                           protocol::ReadHandStart(ExtraCardsFrame(16, std::vector<std::uint32_t>(7, 0))));
    // One of the shown cards (the lowest, the rank-3 card of suit 1), then one of the unseen extra cards.
    table::HandleTurn(
        d.s.c, protocol::ReadTurn(TurnFrame(16, 1, protocol::kTrickLead, Values({MakeCard(1, 3, 1)}), 1)));
    check("a shown card played");
    // This card is not among the shown ones, so the count has to fall while the open hand stays as
    // it is.
    table::HandleTurn(
        d.s.c, protocol::ReadTurn(TurnFrame(16, 1, protocol::kTrickLead, Values({MakeCard(99, 10, 2)}), 1)));
    check("an unseen card played");

    // Two single cards played: 38 − 2 = 36, though only one of them came out of the shown hand.
    EXPECT_EQ(d.t.Seats[2].count, 36);
    // The 30 shown cards left, and the play on show (images counted down from 37).
    std::vector<int> visible;
    auto& images = d.s.c.table().cards().cardImage2;
    for (int k = 0; k < 38; ++k) {
      if (images[k].Visible) visible.push_back(k);
    }
    // 31 shown less the one played from them leaves images 0 to 29. The first play used image 37
    // and was cleared by the second, which used 36.
    std::vector<int> want(30);
    std::iota(want.begin(), want.end(), 0);
    want.push_back(36);
    EXPECT_EQ(visible, want);
  }
}

TEST(TurnTest, HostileTurnFramesCrashNothing) {
  DealtTable d;
  std::vector<std::uint32_t> many(38);
  for (int i = 0; i < 38; ++i)
    many[i] = static_cast<std::uint32_t>(MakeCard(i + 1, 3 + i % 13, 1 << (i % 4)));
  // The frames combine seat values that are no single seat, unknown trick and play types, more
  // cards than a seat holds and card values outside the usual range.
  const protocol::CommandFrame frames[] = {
      TurnFrame(0xFF, 0xFF, 0xFF, many, 0xFF), TurnFrame(0, 0, 1, many, 30), TurnFrame(8, kOwn, 3, many, 12),
      TurnFrame(8, kOwn, 3, Values({0, -1, 0x7FFFFFFF}), 1), TurnFrame(kOwn, kOwn, 3, many, 12)};
  // Repeated so that later rounds meet hands already emptied: 38 cards played from 31 must not
  // take a count below zero.
  for (int round = 0; round < 3; ++round) {
    for (const protocol::CommandFrame& frame : frames) table::HandleTurn(d.s.c, protocol::ReadTurn(frame));
  }
  protocol::CommandFrame raw = TurnFrame(8, kOwn, 3);
  // Written into the finished frame, so the reader meets a byte that did not come from
  // MakeTurnFrame.
  raw.setU8(17, 255);
  table::HandleTurn(d.s.c, protocol::ReadTurn(raw));
  for (const table::SeatRecord& seat : d.t.Seats) {
    EXPECT_GE(seat.count, 0);
    EXPECT_LE(seat.count, 38);
  }
  // 38 is the number of images a position has, so a larger play area would point past its card
  // array.
  for (const table::PlayArea& area : d.t.PlayShown) EXPECT_LE(area.count, 38);
}

}  // namespace
