/*
 * Presses the start button on a table that has just been settled and checks what one press changes
 * on screen, in the table state and on the wire. The press runs through app::AnNiu_Click: the
 * result windows close, the ready sign shows, the countdown stops, the seats reset, and a ready
 * command goes out once the timers have run. AnNiuState for the button gates this, 0 letting the
 * press through and -1 refusing it, while tableResetDone keeps the reset to once per hand. With
 * the socket closed, sessionUp and inGame decide between the usual press and leaving for the hall.
 */
#include "table/player/start_button.h"

#include <gtest/gtest.h>

#include "app/table_buttons.h"
#include "rewards/rewards.h"
#include "support/fake_process_end.h"
#include "support/scene.h"
#include "table/animation_controls.h"
#include "table/player/play_controls.h"
#include "table/seat_controls.h"
#include "table/settlement/hero_window.h"
#include "table/settlement/score_window.h"
#include "table/table.h"

namespace table {
namespace {

// Index of the start button in AnNiu and AnNiuState alike, and the number AnNiu_Click is given.
constexpr int kStart = 2;

// The table after a settlement: the ready countdown runs, the start button waits for its press,
// the result windows are up and the seats still hold the hand's cards.
class StartButtonTest : public ::testing::Test, public Scene {
 protected:
  StartButtonTest() {
    SitAtRunningTable();
    c.data.sessionUp = true;
    c.table().state.roundNum = 1;
    c.table().state.readyCountdownOn = true;
    c.table().state.tableResetDone = false;
    play().Time_Img.Visible = true;
    play().Number.Visible = true;
    play().AnNiuState[kStart] = 0;
    // Any count above zero works here: it tells a reset seat (0) from an untouched one (12).
    c.table().state.Seats[2].count = 12;
    c.table().Score().Get().Show();
    c.table().Hero().Get().Show();
  }

  PlayControls& play() { return c.table().play(); }
  void Press() { app::AnNiu_Click(c, kStart); }
};

TEST_F(StartButtonTest, APressDeclaresReadyOncePerHand) {
  Press();
  EXPECT_FALSE(c.table().Score().Shown());
  EXPECT_FALSE(c.table().Hero().Shown());
  EXPECT_FALSE(c.table().state.firstStart);
  // Entry 6 and not 4, since the press has cleared firstStart and the round number is already 1.
  EXPECT_TRUE(ShowsPicture(play().AnNiu[kStart], TablePicture(6))) << "the continue picture";
  EXPECT_TRUE(c.table().seats().OK[0].Visible);
  EXPECT_FALSE(c.table().state.readyCountdownOn);
  EXPECT_FALSE(play().Time_Img.Visible);
  EXPECT_FALSE(play().Number.Visible);
  EXPECT_EQ(play().AnNiuState[kStart], -1);
  EXPECT_TRUE(c.table().state.tableResetDone);
  EXPECT_EQ(c.table().state.Seats[2].count, 0) << "the seats reset for the coming hand";

  // A second press in the same hand only hides the result windows.
  c.table().Score().Get().Show();
  // These three values would change if the second press got past the gate: the count would fall to
  // 0 and stakeSyncDone to false.
  c.table().state.Seats[2].count = 5;
  c.table().state.tableResetDone = false;
  c.rewards().state.stakeSyncDone = true;
  Press();
  EXPECT_FALSE(c.table().Score().Shown());
  EXPECT_EQ(c.table().state.Seats[2].count, 5);
  EXPECT_TRUE(c.rewards().state.stakeSyncDone);
}

// Command 16 for the own seat with byte 15 = 1, as the server reads it.
bool IsReadyCommand(const protocol::CommandFrame& frame) {
  // The frame is matched on its raw bytes rather than through a decoder, so a mistake shared by
  // writer and reader would still show.
  const auto bytes = frame.data();
  return bytes[2] == 0 && bytes[3] == 16 && bytes[6] == Scene::kOwnSeatBit && bytes[15] == 1;
}

TEST_F(StartButtonTest, TheReadyChainEndsInOneReadyCommand) {
  Press();
  // The command leaves through timers, not inside the click, so the clock has to run before the
  // sent frames are read.
  Tick(60);
  const std::vector<protocol::CommandFrame> sent = SentOnceWritten();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(IsReadyCommand(sent[0]));
  Press();
  Tick(60);
  EXPECT_TRUE(SentOnceWritten().empty()) << "one ready per hand";
}

TEST_F(StartButtonTest, TheTableIsResetOnceAndADroppedStakeSkipsOneSync) {
  // With the reset marked as done the seats must keep their 12 cards, yet the rest of the press
  // still runs and locks the button.
  c.table().state.tableResetDone = true;
  c.rewards().state.stakeSyncDone = true;
  Press();
  EXPECT_EQ(c.table().state.Seats[2].count, 12) << "already reset for this hand";
  EXPECT_FALSE(c.rewards().state.stakeSyncDone) << "the next press syncs again";
  EXPECT_EQ(play().AnNiuState[kStart], -1);
  EXPECT_TRUE(c.table().seats().OK[0].Visible);
}

TEST_F(StartButtonTest, AnAnnouncedSeatChangeStartsItsAnimation) {
  // Both flags are set: one says a change is pending, the other that it was announced. The press
  // uses up the pending one, so the animation does not start again from it.
  c.table().state.seatChangePending = true;
  c.table().state.seatChangeAnnounced = true;
  Press();
  EXPECT_TRUE(c.table().animations().ImgShuffle.Visible);
  EXPECT_TRUE(c.table().animations().TimerShuffle.Enabled);
  EXPECT_FALSE(c.table().state.seatChangePending);
  EXPECT_TRUE(c.table().state.shuffleShown);
}

TEST_F(StartButtonTest, WithTheConnectionGoneThePressLeavesForTheHall) {
  c.table().seats().OK[0].Visible = true;  // from a press in an earlier hand
  p.socket.CloseFromServer();
  // sessionUp is still true from the fixture, so a closed socket outside a game takes the way to
  // the hall and skips the table reset.
  c.table().state.inGame = false;
  Press();
  EXPECT_EQ(c.mainForm().WindowState.value(), forms::WindowState::Minimized);
  EXPECT_EQ(CommandsToHall().back(), platform::kScRestore);
  EXPECT_FALSE(c.table().state.tableResetDone);
  EXPECT_EQ(play().AnNiuState[kStart], -1) << "the hall's connect unlocks it";
  EXPECT_FALSE(c.table().seats().OK[0].Visible);
}

TEST_F(StartButtonTest, WithTheConnectionAndTheHallGoneTheProgramEnds) {
  p.socket.CloseFromServer();
  c.table().state.inGame = false;
  // Without a hall window there is nowhere to return to. The program's end surfaces as a
  // ProcessEnded exception, which lets the test survive it.
  p.hallLink.RemoveWindow(kHallTitle);
  EXPECT_THROW(Press(), ProcessEnded);
}

TEST_F(StartButtonTest, AHandWhoseSessionNeverCameUpKeepsTheTable) {
  p.socket.CloseFromServer();
  c.data.sessionUp = false;
  c.table().state.inGame = true;
  Press();
  EXPECT_EQ(play().AnNiuState[kStart], -1);
  EXPECT_TRUE(c.table().seats().OK[0].Visible) << "the usual press";
  EXPECT_TRUE(CommandsToHall().empty());

  // The button is locked by hand here, so the second press checks the refused path: firstStart is
  // cleared before the gate, the ready sign would only come after it.
  play().AnNiuState[kStart] = -1;
  c.table().state.inGame = true;  // the press's reset cleared it
  c.table().state.firstStart = true;
  c.table().seats().OK[0].Visible = false;
  Press();
  EXPECT_FALSE(c.table().state.firstStart) << "cleared even when the press is refused";
  EXPECT_FALSE(c.table().seats().OK[0].Visible);
}

}  // namespace
}  // namespace table
