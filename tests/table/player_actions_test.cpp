/*
 * Drives the player's own moves through the controls a user would touch, and checks the table
 * state, the pictures and the frames written. The usual order is to deal a hand, open the turn,
 * raise cards and then press. A play or pass closes the turn on screen at once, while a played
 * hand waits for the server's report. Cases that need different starting states build a Scene of
 * their own in the loop, so nothing carries over from one row to the next. An empty list from
 * SentOnceWritten stands for a press that sent nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/chat.h"
#include "chat/talk_window.h"
#include "protocol/hand_messages.h"
#include "protocol/turn_messages.h"
#include "support/event_helpers.h"
#include "support/scene.h"
#include "table/card_controls.h"
#include "table/player/card_selection.h"
#include "table/display/refused_play_notice.h"
#include "table/player/play_controls.h"
#include "table/settlement/hero_window.h"
#include "table/settlement/score_window.h"
#include "table/table.h"

namespace table {
namespace {

using cards::MakeCard;
using ::testing::ElementsAre;

constexpr int kLeft = 1;
constexpr int kRight = 2;

class PlayerActions : public ::testing::Test, public Scene {
 protected:
  PlayerActions() { SitAtRunningTable(); }

  forms::ControlArray<forms::Image>& Operation() { return c.table().play().Operation; }
  void Click(int button) { Operation().Click(button); }
  // The picture to press comes from the entry's ind, because the image array is indexed by picture
  // and not by place in the hand.
  void PressCard(int entry, int button) {
    c.table().cards().cardImage0.MouseDown(c.table().state.Seats[0].Cards[entry].ind, button, 0, 0, 0);
  }
  std::vector<int> RaisedEntries() {
    std::vector<int> raised;
    for (int i = 0; i < c.table().state.Seats[0].count; ++i) {
      if (IsRaised(i)) raised.push_back(i);
    }
    return raised;
  }
  // A notice that was not loaded yet gives a null pointer and counts as not shown.
  bool NoticeShown() {
    const ChuPaiForm* notice = c.table().ChuPai().IfLoaded();
    return notice && notice->Visible;
  }
  // Leaves out the first started sound, the one from seating the table. The list must hold at
  // least that one entry, since begin() + 1 on an empty list is undefined.
  std::vector<std::string> SoundsAfterStart() {
    return {p.waveOutput.started.begin() + 1, p.waveOutput.started.end()};
  }
};

// A table of its own at the own turn, one card raised.
void SitInTheOwnTurnWithACardRaised(Scene& s) {
  s.SitAtRunningTable();
  s.DealOwnHand({MakeCard(1, 9, 1)});
  s.OpenOwnTurn();
  s.Raise(0);
}

TEST_F(PlayerActions, ALeftPressRaisesAndLowersACardOfTheHandWithItsSound) {
  DealOwnHand({MakeCard(1, 9, 1), MakeCard(2, 8, 1)});
  // The resting height of a card. A raised card sits one fifth of its own height above it, and a
  // second press must bring it back to exactly this value.
  const double base = c.table().state.cardBaseTop;
  // Entry 1 shows picture 1 because DealOwnHand gives each entry the picture of its own index.
  const forms::Image& card = c.table().cards().cardImage0[1];
  PressCard(1, kLeft);
  EXPECT_DOUBLE_EQ(card.Top, base - card.Height / 5.0);
  PressCard(1, kLeft);
  EXPECT_DOUBLE_EQ(card.Top, base);
  EXPECT_THAT(SoundsAfterStart(),
              ElementsAre(c.sound.PkSoundDir + "sys020.wav", c.sound.PkSoundDir + "sys030.wav"));

  // A picture that no hand entry uses (a card already played) neither moves nor sounds.
  c.table().cards().cardImage0.MouseDown(5, kLeft, 0, 0, 0);
  EXPECT_DOUBLE_EQ(c.table().cards().cardImage0[5].Top, 0);
  // Switching the sounds off must not stop the card from moving: entry 0 rises while the count of
  // sounds stays at the two from before.
  c.sound.SystemSoundOn = false;
  PressCard(0, kLeft);
  EXPECT_TRUE(IsRaised(0));
  EXPECT_EQ(SoundsAfterStart().size(), 2u);
}

TEST_F(PlayerActions, ARightPressPlaysTheRaisedCardsInPlayOrder) {
  DealOwnHand({MakeCard(21, 13, 1), MakeCard(22, 13, 2), MakeCard(31, 5, 1), MakeCard(32, 5, 2),
               MakeCard(33, 5, 4), MakeCard(40, 3, 1)});
  OpenOwnTurn();
  // The count starts above zero so that the reset to 0 by the player's own play can be seen.
  c.table().state.timeoutCount = 3;
  for (int entry : {0, 1, 2, 3, 4}) Raise(entry);
  PressCard(0, kRight);
  EXPECT_FALSE(c.table().state.turnActive);
  EXPECT_FALSE(c.table().state.canPlay);
  EXPECT_FALSE(c.table().state.playCountdownOn);
  EXPECT_EQ(c.table().state.timeoutCount, 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(Operation()[i].Visible);
    EXPECT_FALSE(Operation()[i].Enabled);
  }
  // The hand changes only when the server reports the play.
  EXPECT_THAT(RaisedEntries(), ElementsAre(0, 1, 2, 3, 4));
  const std::vector<protocol::CommandFrame> sent = SentOnceWritten();
  ASSERT_EQ(sent.size(), 1u);
  protocol::PlayOrPass want;
  want.seatBit = kOwnSeatBit;
  want.optcheck = kOptcheck;
  want.answer = protocol::kPlayAnswer;
  want.playType = cards::Code(cards::PlayType::TripleWithPair);
  // The triple goes before the pair, although the pair stands first in the hand. Within each group
  // the ids run from the back of the hand: 33, 32, 31 for the three 5s, then 22, 21 for the two
  // 13s. Card 40 was not raised and stays out.
  want.cardIds = {33, 32, 31, 22, 21};
  protocol::CommandFrame wantFrame = protocol::MakePlayOrPassFrame(want);
  // The frame that was written carries the session token, so the expected one needs it too before
  // the two are compared whole.
  wantFrame.setToken(c.data.SessionToken);
  EXPECT_EQ(sent[0], wantFrame);
}

TEST_F(PlayerActions, ARefusedPlayShowsTheNoticeAndSendsNothing) {
  struct Case {
    const char* name;
    std::vector<int> raise;
  };
  // A 9 with a 4 forms no play at all, and a lone 4 is a proper single that does not beat the 5 on
  // the table. Both end in the same notice.
  const Case kCases[] = {{"no play", {0, 2}}, {"too weak", {2}}};
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    Scene s;
    s.SitAtRunningTable();
    s.DealOwnHand({MakeCard(1, 9, 1), MakeCard(2, 8, 1), MakeCard(3, 4, 1)});
    s.OpenOwnTurnAfter(cards::PlayType::Single, {MakeCard(9, 5, 1)});
    for (int entry : k.raise) s.Raise(entry);
    s.c.table().play().Operation.Click(0);
    EXPECT_TRUE(s.c.table().ChuPai().Get().Visible);
    // A refusal leaves the turn open and its clock running, so the player can pick other cards
    // within the time left.
    EXPECT_TRUE(s.c.table().state.canPlay);
    EXPECT_TRUE(s.c.table().state.playCountdownOn);
    EXPECT_THAT(s.SentOnceWritten(), ElementsAre());
  }
}

TEST_F(PlayerActions, RightPressesOnTheTableWaitForTheLoginButTheBackgroundDoesNot) {
  struct Case {
    const char* name;
    bool background;
    bool loggedIn;
    bool wantSent;
    int wantTimeouts;
  };
  // Both presses can play the raised card, but they differ in two ways. The surface does nothing
  // before the login and clears the timeout count when it plays. The background plays even without
  // the login and leaves the count at 2.
  const Case kCases[] = {
      {"surface, logged in", false, true, true, 0},
      {"surface before the login", false, false, false, 2},
      {"background before the login", true, false, true, 2},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    Scene s;
    SitInTheOwnTurnWithACardRaised(s);
    s.c.table().state.timeoutCount = 2;
    s.c.data.loggedIn = k.loggedIn;
    forms::PictureBox& target = k.background ? s.c.mainForm().Pic2 : s.c.mainForm().Pic1;
    target.MouseDown(kRight, 0, 0, 0);
    EXPECT_EQ(s.c.table().state.timeoutCount, k.wantTimeouts);
    // canPlay is the opposite of wantSent: a play that went out closes the turn, and one held back
    // leaves it open.
    EXPECT_EQ(s.c.table().state.canPlay, !k.wantSent);
    s.c.data.loggedIn = true;
    EXPECT_EQ(s.SentOnceWritten().size(), k.wantSent ? 1u : 0u);
  }
}

// Any press on the table takes the chat history away, and the score sheet and the scoreboard too,
// unless it was a right press whose play waits for the login; the click that the release completes
// closes them all the same.
TEST(PressOnTheTable, KeepsTheScoreSheetsOnlyForAPlayThatWaitsForTheLogin) {
  struct Case {
    const char* name;
    Qt::MouseButton button;
    bool loggedIn;
    bool wantSheetsShown;
  };
  // The left press also runs without the login and still closes the sheets, which shows that the
  // held-back play keeps them and not the missing login alone.
  const Case kCases[] = {
      {"left press", Qt::LeftButton, false, false},
      {"right press, logged in", Qt::RightButton, true, false},
      {"right press before the login", Qt::RightButton, false, true},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    Scene s;
    SitInTheOwnTurnWithACardRaised(s);
    s.c.mainForm().Show();
    s.c.chat().Talk().Get().Show();
    s.c.table().Score().Get().Show();
    s.c.table().Hero().Get().Show();
    s.c.data.loggedIn = k.loggedIn;
    QWidget* window = s.c.mainForm().widget();
    // An empty spot of the felt between the left seat and the middle of the table.
    const QPoint at = s.c.mainForm().Pic1.widget()->mapTo(window, QPoint(250, 280));
    // Press and release are sent as separate window events, since calling MouseDown on the control
    // would not produce the click that the release completes. The checks in between see the state
    // while the button is still down.
    SendMouseToWindow(window, QEvent::MouseButtonPress, at, k.button);
    EXPECT_FALSE(s.c.chat().Talk().Get().Visible);
    EXPECT_EQ(s.c.table().Score().Get().Visible.value(), k.wantSheetsShown);
    EXPECT_EQ(s.c.table().Hero().Get().Visible.value(), k.wantSheetsShown);
    SendMouseToWindow(window, QEvent::MouseButtonRelease, at, k.button);
    EXPECT_FALSE(s.c.table().Score().Get().Visible || s.c.table().Hero().Get().Visible);
  }
}

TEST_F(PlayerActions, APlayAfterTheTurnClosedClosesTheScreenButSendsNothing) {
  DealOwnHand({MakeCard(1, 9, 1)});
  OpenOwnTurn();
  Raise(0);
  // Only canPlay is cleared, so the turn still looks open with its clock running.
  // PlaySelectedCards must tidy the screen whatever this flag says; just the sending depends on
  // it.
  c.table().state.canPlay = false;
  PlaySelectedCards(c);
  EXPECT_FALSE(c.table().state.turnActive);
  EXPECT_FALSE(c.table().state.playCountdownOn);
  EXPECT_FALSE(Operation()[0].Visible);
  EXPECT_THAT(SentOnceWritten(), ElementsAre());
}

TEST_F(PlayerActions, NothingRaisedPlaysNothing) {
  DealOwnHand({MakeCard(1, 9, 1)});
  OpenOwnTurn();
  c.mainForm().Pic1.MouseDown(kRight, 0, 0, 0);
  // An empty selection is not treated as a wrong play: no notice appears and the countdown goes
  // on.
  EXPECT_FALSE(NoticeShown());
  EXPECT_TRUE(c.table().state.playCountdownOn);
  EXPECT_THAT(SentOnceWritten(), ElementsAre());
}

TEST_F(PlayerActions, TheHintCyclesThroughTheHintsAndPassesWithoutOne) {
  DealOwnHand({MakeCard(1, 12, 1), MakeCard(2, 10, 1), MakeCard(3, 8, 1), MakeCard(4, 3, 1)});
  OpenOwnTurnAfter(cards::PlayType::Single, {MakeCard(9, 7, 1)});
  std::vector<std::vector<int>> raisedPerPress;
  // Against a 7 the hand has three single answers, 12, 10 and 8, while the 3 is too low. Three
  // presses go through them and the fourth is back at the first, hence the comparison of press 0
  // with press 3. Each press lowers the card of the hint before, so one card is raised at a time.
  for (int press = 0; press < 4; ++press) {
    Click(1);
    raisedPerPress.push_back(RaisedEntries());
  }
  EXPECT_EQ(raisedPerPress[0], raisedPerPress[3]);
  EXPECT_NE(raisedPerPress[0], raisedPerPress[1]);
  EXPECT_NE(raisedPerPress[1], raisedPerPress[2]);
  for (const auto& raised : raisedPerPress) EXPECT_EQ(raised.size(), 1u);
  EXPECT_THAT(SentOnceWritten(), ElementsAre());

  // Nothing in the hand beats a 17, so the hint has nothing to raise and the same button passes
  // for the player, closing the turn and sending the answer.
  OpenOwnTurnAfter(cards::PlayType::Single, {MakeCard(9, 17, 1)});
  Click(1);
  EXPECT_FALSE(c.table().state.turnActive);
  EXPECT_FALSE(c.table().state.playCountdownOn);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Operation()[i].Visible);
  const std::vector<protocol::CommandFrame> sent = SentOnceWritten();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(protocol::ReadPlayOrPass(sent[0]).answer, protocol::kPassAnswer);
  EXPECT_EQ(sent[0].optcheck(), kOptcheck);
}

TEST_F(PlayerActions, TheHintRaisesTheLeadGroupWhenLeading) {
  DealOwnHand({MakeCard(1, 12, 1), MakeCard(2, 4, 1), MakeCard(3, 4, 2)});
  OpenOwnTurn();
  Click(1);
  // With no play to beat, the hint picks a group to lead with: the pair of 4s at entries 1 and 2
  // instead of the single 12.
  EXPECT_THAT(RaisedEntries(), ElementsAre(1, 2));
  EXPECT_EQ(c.table().state.hints.hintIndex, 0);
}

TEST_F(PlayerActions, ThePassButtonStopsTheClockAndPassesOnlyDuringTheTurn) {
  DealOwnHand({MakeCard(1, 12, 1)});
  OpenOwnTurnAfter(cards::PlayType::Single, {MakeCard(9, 7, 1)});
  // With canPlay off, the pass button still stops the countdown and hides the clock picture, but
  // no frame may leave.
  c.table().state.canPlay = false;
  Click(2);
  EXPECT_FALSE(c.table().state.playCountdownOn);
  EXPECT_FALSE(c.table().play().Time_Img.Visible);
  EXPECT_THAT(SentOnceWritten(), ElementsAre());

  // A fresh turn is needed here, because the press above stopped the clock and canPlay was off.
  // The pass that follows takes the full path: the raised card goes down, the buttons close, a
  // sound plays and one frame is sent.
  OpenOwnTurnAfter(cards::PlayType::Single, {MakeCard(9, 7, 1)});
  Raise(0);
  Click(2);
  EXPECT_FALSE(IsRaised(0));
  EXPECT_FALSE(c.table().state.turnActive);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(Operation()[i].Visible);
    EXPECT_FALSE(Operation()[i].Enabled);
    // Closed buttons get their own pictures, three numbers apart: 178, 181 and 184 for buttons 0,
    // 1 and 2.
    EXPECT_TRUE(ShowsPicture(Operation()[i], 178 + 3 * i));
  }
  EXPECT_EQ(SoundsAfterStart().back(), c.sound.PkSoundDir + "sys080.wav");
  const std::vector<protocol::CommandFrame> sent = SentOnceWritten();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(protocol::ReadPlayOrPass(sent[0]).answer, protocol::kPassAnswer);
}

TEST_F(PlayerActions, ButtonsDoNothingBeforeTheLogin) {
  DealOwnHand({MakeCard(1, 12, 1)});
  OpenOwnTurnAfter(cards::PlayType::Single, {MakeCard(9, 7, 1)});
  c.data.loggedIn = false;
  // Without the login, none of these presses may stop the clock or close the turn, so the player
  // loses nothing by pressing early.
  for (int button : {0, 1, 2, 5}) Click(button);
  EXPECT_TRUE(c.table().state.playCountdownOn);
  EXPECT_TRUE(c.table().state.canPlay);
  c.data.loggedIn = true;
  EXPECT_THAT(SentOnceWritten(), ElementsAre());
}

TEST_F(PlayerActions, ThePreviousTrickShowsForThreeSecondsOnce) {
  c.table().state.inGame = true;
  c.table().state.prevTrickAllowed = true;
  // Each entry lists picture indexes and how many of them count: two cards on show now, one in the
  // trick before.
  c.table().state.PlayShown[3] = {{30, 29}, 2};
  c.table().state.PlayPrev[3] = {{28}, 1};
  forms::ControlArray<forms::Image>& seat3 = c.table().cards().cardImage3;
  seat3[30].Visible = seat3[29].Visible = true;
  Click(4);
  EXPECT_FALSE(seat3[30].Visible);
  EXPECT_FALSE(seat3[29].Visible);
  EXPECT_TRUE(seat3[28].Visible);
  // The permission is withdrawn while the old trick is on view and given back when the timer ends.
  // A second press in between would otherwise be able to start the switch again.
  EXPECT_FALSE(c.table().state.prevTrickAllowed);
  // The old trick stays for 3000 ms: still there after 2999, gone one tick later, when the current
  // cards return and the timer switches itself off.
  p.clock.Advance(2999);
  EXPECT_TRUE(seat3[28].Visible);
  p.clock.Advance(1);
  EXPECT_FALSE(seat3[28].Visible);
  EXPECT_TRUE(seat3[30].Visible);
  EXPECT_TRUE(c.table().state.prevTrickAllowed);
  EXPECT_FALSE(c.table().play().Timerformer.Enabled);
}

TEST_F(PlayerActions, TheShowHandButtonsAnswerOnce) {
  for (const int button : {0, 1}) {
    SCOPED_TRACE(button);
    Scene s;
    s.SitAtRunningTable();
    s.c.table().state.showHandAsked = true;
    s.c.table().play().tanpai_Image.Click(button);
    // The second click finds showHandAsked already cleared, so it must add no second frame to the
    // one checked below.
    s.c.table().play().tanpai_Image.Click(button);
    EXPECT_FALSE(s.c.table().state.showHandAsked);
    EXPECT_FALSE(s.c.table().play().tanpai_Image[0].Visible);
    EXPECT_FALSE(s.c.table().play().tanpai_Image[1].Enabled);
    const std::vector<protocol::CommandFrame> sent = s.SentOnceWritten();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].u8(3), 3);
    EXPECT_EQ(sent[0].u8(6), kOwnSeatBit);
    // The button index shifts by two on the wire: button 0 sends 2 and button 1 sends 3.
    EXPECT_EQ(sent[0].u8(11), button == 0 ? 2 : 3);
    EXPECT_EQ(sent[0].u8(12), 2);
  }
}

TEST_F(PlayerActions, TheCallButtonSendsTheOneRaisedCardOrShowsTheNotice) {
  DealOwnHand(
      {MakeCard(5, 13, 2), MakeCard(6, 13, 2), MakeCard(7, 13, 2), MakeCard(8, 17, 1), MakeCard(9, 17, 1)});
  c.table().state.callCardCountdownOn = true;
  c.table().play().btnJiaofen.Visible = true;
  // Entry 3 is a 17, which may not be called. The notice appears, the card is lowered again and
  // the countdown goes on, so the player can choose another.
  Raise(3);
  c.table().play().btnJiaofen.Click();
  EXPECT_TRUE(NoticeShown());
  EXPECT_TRUE(c.table().state.callCardCountdownOn);
  EXPECT_THAT(RaisedEntries(), ElementsAre());
  EXPECT_THAT(SentOnceWritten(), ElementsAre());

  // Entry 1 is one of the 13s and is accepted; the same click takes the earlier notice away and
  // ends the countdown.
  Raise(1);
  c.table().play().btnJiaofen.Click();
  EXPECT_FALSE(NoticeShown());
  EXPECT_FALSE(c.table().state.callCardCountdownOn);
  EXPECT_FALSE(c.table().play().btnJiaofen.Visible);
  EXPECT_THAT(RaisedEntries(), ElementsAre());
  const std::vector<protocol::CommandFrame> sent = SentOnceWritten();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].u8(3), 4);
  EXPECT_EQ(sent[0].u8(6), kOwnSeatBit);
  EXPECT_EQ(sent[0].u8(8), 1);
  EXPECT_EQ(sent[0].u8(12), 3);
  // The called card as it travels: id 6, a zero byte, then the 13 and the 2 given to MakeCard
  // above.
  EXPECT_THAT(std::vector<int>({sent[0].u8(20), sent[0].u8(21), sent[0].u8(22), sent[0].u8(23)}),
              ElementsAre(6, 0, 13, 2));
}

}  // namespace
}  // namespace table
