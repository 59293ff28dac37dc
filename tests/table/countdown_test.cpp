/*
 * Drives the table's timed steps through a whole client: a test sets a flag and a countdown value
 * in the state, runs ticks, then reads back the controls and the frames sent. Twenty ticks make
 * one countdown second. The countdown shows 0 for a full second and acts at the next one, so a
 * start at n acts after n + 1 seconds: 8 shows 7 down to 0 and answers in the ninth.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "chat/chat.h"
#include "platform/forms/color.h"
#include "protocol/hand_messages.h"
#include "protocol/session_messages.h"
#include "protocol/turn_messages.h"
#include "support/scene.h"
#include "table/player/play_controls.h"
#include "table/seat_controls.h"
#include "table/table.h"

namespace table {
namespace {

using cards::MakeCard;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

constexpr forms::Color kRed = forms::RGB(255, 0, 0);

class Countdown : public ::testing::Test, public Scene {
 protected:
  Countdown() { SitAtRunningTable(); }

  // What Number showed after each second, as "7g" (green) or "5r" (red).
  std::vector<std::string> ShownEachSecond(int seconds) {
    // The caption is read after the ticks, so the starting value itself does not appear in the
    // list; "g" stands for any colour other than kRed.
    std::vector<std::string> shown;
    for (int s = 0; s < seconds; ++s) {
      Tick(20);
      const forms::Label& number = c.table().play().Number;
      shown.push_back(QString(number.Caption).toStdString() + (number.ForeColor == kRed ? "r" : "g"));
    }
    return shown;
  }

  void AskShowHand(int seconds) {
    // Begins a fresh second, so that the next 20 ticks make exactly one step of the countdown.
    c.table().state.secondTicks = 0;
    c.table().state.showHandAsked = true;
    c.table().state.countdownSecs = seconds;
    for (int i = 0; i < 2; ++i) {
      c.table().play().tanpai_Image[i].Visible = true;
      c.table().play().tanpai_Image[i].Enabled = true;
    }
    ShowClock();
  }

  // The clock has to show first, or finding it hidden after the countdown would prove nothing.
  void ShowClock() {
    c.table().play().Time_Img.Visible = true;
    c.table().play().Number.Visible = true;
  }

  // False only when both the clock picture and the number are hidden.
  bool ClockShown() { return c.table().play().Time_Img.Visible || c.table().play().Number.Visible; }

  // A running total since the scene was built, not the sounds since the last call.
  int CountdownSounds() {
    int n = 0;
    for (const std::string& file : p.waveOutput.started) n += file == c.sound.SoundFiles[6];
    return n;
  }
};

TEST_F(Countdown, TheShowHandQuestionCountsDownAndAnswersNotShown) {
  AskShowHand(8);
  EXPECT_THAT(ShownEachSecond(8), ElementsAre("7g", "6g", "5r", "4r", "3r", "2r", "1r", "0r"));
  // At 0 the question is still open and nothing has gone out; the next second closes it.
  EXPECT_TRUE(c.table().state.showHandAsked);
  EXPECT_THAT(SentOnceWritten(), ElementsAre());
  Tick(20);
  EXPECT_FALSE(c.table().state.showHandAsked);
  EXPECT_FALSE(ClockShown());
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(c.table().play().tanpai_Image[i].Visible);
    EXPECT_FALSE(c.table().play().tanpai_Image[i].Enabled);
  }
  const std::vector<protocol::CommandFrame> sent = SentOnceWritten();
  ASSERT_EQ(sent.size(), 1u);
  protocol::CommandFrame want = protocol::MakeShowHandAnswerFrame({kOwnSeatBit, false});
  // The frame that goes out carries the session token, so the expected one needs it before the two
  // can be equal.
  want.setToken(c.data.SessionToken);
  EXPECT_EQ(sent[0], want);
  // These bytes are pinned as numbers too, because a change in MakeShowHandAnswerFrame could alter
  // both sides of the comparison above alike.
  EXPECT_EQ(sent[0].u8(11), 3);
  EXPECT_EQ(sent[0].u8(12), 2);
}

TEST_F(Countdown, NoCountdownCountsBeforeTheLogin) {
  c.data.loggedIn = false;
  AskShowHand(2);
  // Five seconds, where a countdown from 2 would act after three.
  Tick(100);
  EXPECT_TRUE(c.table().state.showHandAsked);
  EXPECT_EQ(c.table().state.countdownSecs, 2);
  EXPECT_THAT(SentOnceWritten(), ElementsAre());
}

TEST_F(Countdown, TheCallCardCountdownCallsTheDefaultCard) {
  // The pair of 17s comes first but is not what gets called: the default is the 12 of suit 4, held
  // twice, and the value sent is that of id 3, the first of the two.
  DealOwnHand({MakeCard(1, 17, 1), MakeCard(2, 17, 1), MakeCard(3, 12, 4), MakeCard(4, 12, 4)});
  c.table().state.secondTicks = 0;
  c.table().state.callCardCountdownOn = true;
  c.table().state.countdownSecs = 1;
  c.table().play().btnJiaofen.Visible = true;
  c.table().play().btnJiaofen.Enabled = true;
  ShowClock();
  // One second to reach 0 and one more to act.
  Tick(40);
  EXPECT_FALSE(c.table().state.callCardCountdownOn);
  EXPECT_FALSE(c.table().play().btnJiaofen.Visible);
  EXPECT_FALSE(c.table().play().btnJiaofen.Enabled);
  EXPECT_FALSE(ClockShown());
  const std::vector<protocol::CommandFrame> sent = SentOnceWritten();
  ASSERT_EQ(sent.size(), 1u);
  const protocol::CalledCardAnswer answer = protocol::ReadCalledCardAnswer(sent[0]);
  EXPECT_EQ(answer.seatBit, kOwnSeatBit);
  EXPECT_FALSE(answer.fromButton);
  EXPECT_EQ(answer.copies, 2);
  EXPECT_EQ(answer.calledCard, static_cast<std::uint32_t>(MakeCard(3, 12, 4)));
}

// From 5 downwards the number is red, and each red second starts the warning sound while function
// sounds are on. Starting at 3 gives three red seconds and three sounds.
TEST_F(Countdown, TheLastSecondsOfTheOwnTurnAreRedWithTheWarningSound) {
  OpenOwnTurnAfter(cards::PlayType::Single, {MakeCard(9, 5, 1)}, 3);
  EXPECT_THAT(ShownEachSecond(3), ElementsAre("2r", "1r", "0r"));
  EXPECT_EQ(CountdownSounds(), 3);
  EXPECT_TRUE(c.table().state.playCountdownOn);

  c.sound.FunctionSoundOn = false;
  OpenOwnTurnAfter(cards::PlayType::Single, {MakeCard(9, 5, 1)}, 7);
  EXPECT_THAT(ShownEachSecond(2), ElementsAre("6g", "5r"));
  // The red 5 came with the sound switched off, so the total stays at the three of the first turn.
  EXPECT_EQ(CountdownSounds(), 3);
}

TEST_F(Countdown, AnExpiredFollowingTurnPassesWithTheTurnsCheckByte) {
  DealOwnHand({MakeCard(1, 4, 1)});
  OpenOwnTurnAfter(cards::PlayType::Single, {MakeCard(9, 5, 1)}, 1);
  Tick(40);
  EXPECT_FALSE(c.table().state.playCountdownOn);
  EXPECT_FALSE(c.table().state.canPlay);
  // Running out also puts the countdown back to the window's default, instead of leaving it at its
  // last value.
  EXPECT_EQ(c.table().state.countdownSecs, c.window.defaultCountdown);
  EXPECT_FALSE(ClockShown());
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(c.table().play().Operation[i].Visible);
  const std::vector<protocol::CommandFrame> sent = SentOnceWritten();
  ASSERT_EQ(sent.size(), 1u);
  const protocol::PlayOrPass pass = protocol::ReadPlayOrPass(sent[0]);
  EXPECT_EQ(pass.answer, protocol::kPassAnswer);
  EXPECT_EQ(pass.seatBit, kOwnSeatBit);
  EXPECT_EQ(sent[0].optcheck(), kOptcheck);
}

// With no play to follow, running out cannot pass. The three raised cards are lowered, the last
// entry (id 4, rank 6) is raised in their place, and it goes out as a single.
TEST_F(Countdown, AnExpiredLeadLowersTheRaisedCardsAndPlaysTheLastCard) {
  DealOwnHand({MakeCard(1, 14, 1), MakeCard(2, 14, 2), MakeCard(3, 9, 1), MakeCard(4, 6, 8)});
  OpenOwnTurn(1);
  for (int entry : {0, 1, 2}) Raise(entry);
  Tick(40);
  const std::vector<protocol::CommandFrame> sent = SentOnceWritten();
  ASSERT_EQ(sent.size(), 1u);
  const protocol::PlayOrPass play = protocol::ReadPlayOrPass(sent[0]);
  EXPECT_EQ(play.answer, protocol::kPlayAnswer);
  EXPECT_THAT(play.cardIds, ElementsAre(4));
  EXPECT_EQ(play.playType, cards::Code(cards::PlayType::Single));
  for (int entry : {0, 1, 2}) EXPECT_FALSE(IsRaised(entry));
  // The card stays raised after the frame is sent.
  EXPECT_TRUE(IsRaised(3));
}

TEST_F(Countdown, AnUnarmedTurnRunsOutWithoutActing) {
  DealOwnHand({MakeCard(1, 4, 1)});
  OpenOwnTurn(1);
  // The countdown still ends without this flag, but it sends no frame and does not add to
  // timeoutCount.
  c.table().state.turnTimeoutArmed = false;
  Tick(40);
  EXPECT_FALSE(c.table().state.playCountdownOn);
  EXPECT_THAT(SentOnceWritten(), ElementsAre());
  EXPECT_EQ(c.table().state.timeoutCount, 0);
}

// Two turns run out in each case. With limit 2 the count reaches 1, then 2, and the boss key fires
// on the second; limit 0 counts to 2 as well but does not fire; with bossKeyFlag set the count
// stays at 0.
TEST_F(Countdown, TheBossKeyFiresAfterTheLimitOfExpiredTurns) {
  struct Case {
    const char* name;
    int limit;
    bool bossKeyFlag;
    int wantCount;
    std::vector<int> wantBossKeysAfterEachTurn;
  };
  const Case kCases[] = {
      {"limit 2", 2, false, 2, {0, 1}},
      {"limit 0 never fires", 0, false, 2, {0, 0}},
      {"turns under the boss key do not count", 2, true, 0, {0, 0}},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    // A scene of its own for each case, so that no count or boss key carries over from the one
    // before.
    Scene s;
    s.SitAtRunningTable();
    s.DealOwnHand({MakeCard(1, 4, 1)});
    s.c.table().state.timeoutLimit = k.limit;
    s.c.window.bossKeyFlag = k.bossKeyFlag;
    std::vector<int> bossKeys;
    for (int turn = 0; turn < 2; ++turn) {
      s.OpenOwnTurnAfter(cards::PlayType::Single, {MakeCard(9, 5, 1)}, 0);
      s.Tick(40);
      bossKeys.push_back(s.c.window.bossKeyActive ? 1 : 0);
      // The boss key comes before the pass goes out.
      EXPECT_EQ(s.SentOnceWritten().size(), 1u);
    }
    EXPECT_EQ(s.c.table().state.timeoutCount, k.wantCount);
    EXPECT_EQ(bossKeys, k.wantBossKeysAfterEachTurn);
  }
}

// A table not yet reset loses its two cards and gets its button back to state -1 with picture 6.
// One already reset keeps count 2 and state 0. Both send a single ready frame.
TEST_F(Countdown, TheReadyCountdownResetsTheTableOnceAndDeclaresReady) {
  for (const bool resetDone : {false, true}) {
    SCOPED_TRACE(resetDone ? "already reset" : "not yet reset");
    Scene s;
    s.SitAtRunningTable();
    s.DealOwnHand({MakeCard(1, 4, 1), MakeCard(2, 5, 1)});
    s.c.table().state.tableResetDone = resetDone;
    s.c.table().state.readyCountdownOn = true;
    s.c.table().state.countdownSecs = 0;
    // Differs from the -1 that the reset writes, so the check below can tell whether the reset
    // ran.
    s.c.table().play().AnNiuState[2] = 0;
    s.Tick(20);
    EXPECT_FALSE(s.c.table().state.readyCountdownOn);
    EXPECT_TRUE(s.c.table().state.tableResetDone);
    EXPECT_EQ(s.c.table().state.Seats[0].count, resetDone ? 2 : 0);
    EXPECT_EQ(s.c.table().play().AnNiuState[2], resetDone ? 0 : -1);
    EXPECT_EQ(s.ShowsPicture(s.c.table().play().AnNiu[2], s.TablePicture(6)), !resetDone);
    const std::vector<protocol::CommandFrame> sent = s.SentOnceWritten();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(protocol::IsReadyFrame(sent[0]));
    EXPECT_EQ(sent[0].seatBits(), kOwnSeatBit);
  }
}

TEST_F(Countdown, TheChatButtonBlinksFourTimesAndEndsOnItsNormalPicture) {
  c.chat().state.blinkTicks = 0;
  c.chat().state.chatBlinkOn = true;
  // Eight changes of picture make four blinks, one change in every 8 ticks. The loop runs a ninth
  // step to see that the button then rests: "LnLnLnLn" and a last "n".
  c.chat().state.chatBlinkLeft = 8;
  std::string shown;
  for (int step = 0; step < 9; ++step) {
    Tick(8);
    // "n" means any picture but 3; that the button ends on picture 2 is checked after the loop.
    shown += ShowsPicture(c.table().play().AnNiu[1], TablePicture(3)) ? "L" : "n";
  }
  EXPECT_EQ(shown, "LnLnLnLnn");
  EXPECT_FALSE(c.chat().state.chatBlinkOn);
  EXPECT_TRUE(ShowsPicture(c.table().play().AnNiu[1], TablePicture(2)));
}

TEST_F(Countdown, TheSpeechBubbleHidesAtTheNextWholeSecond) {
  forms::Image& bubble = c.table().seats().Speak[2];
  bubble.Visible = true;
  c.table().seats().words.Visible = true;
  c.table().state.speakBubbleOn = true;
  c.table().state.speakBubbleSeat = 2;
  c.table().state.bubbleTicks = 0;
  // With bubbleTicks at 0 the bubble lasts through tick 19 and goes at tick 20, together with its
  // words.
  Tick(19);
  EXPECT_TRUE(bubble.Visible);
  Tick();
  EXPECT_FALSE(bubble.Visible);
  EXPECT_FALSE(c.table().seats().words.Visible);
  // Hiding the bubble leaves its flag set.
  EXPECT_TRUE(c.table().state.speakBubbleOn);
}

}  // namespace
}  // namespace table
