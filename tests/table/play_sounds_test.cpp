/*
 * Plays the sounds of a hand against a recorded wave output and a clock moved by hand.
 * PlayCardsSound starts one file at once and, for a bomb, arms TimerMusic, which starts the effect
 * half a second later. The list of started files and the timer's Enabled flag are what the cases
 * compare. The turn handler reaches the same sounds when a play arrives as a frame.
 */
#include "table/player/play_sounds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/turn_messages.h"
#include "support/hand_frames.h"
#include "support/scene.h"
#include "table/handlers/hand_start.h"
#include "table/handlers/turn.h"
#include "table/player/play_controls.h"
#include "table/table.h"

namespace table {
namespace {

using ::testing::ElementsAre;

class PlaySounds : public ::testing::Test, public Scene {
 protected:
  PlaySounds() {
    SitAtRunningTable();
    // Seating the table starts a sound of its own, so the list is emptied here to let each case
    // count from zero.
    p.waveOutput.started.clear();
    c.table().state.Detail[3].voiceSet = "a";
    c.table().state.Detail[3].voiceVariant = "b";
    c.table().state.Detail[3].sex = 0;
    c.table().state.Detail[3].voiceNo = 2;
  }
};

// The handlers are heard: the deal, then a single played by the seat at bit 8.
TEST_F(PlaySounds, TheDealAndEveryShownPlayAreHeard) {
  HandleHandStart(c, protocol::ReadHandStart(DealFrame(kOwnSeatBit, 1)));
  EXPECT_THAT(p.waveOutput.started, ElementsAre(c.sound.VoiceSoundDir + "sys010.wav"));
  protocol::Turn turn;
  turn.actedSeatBit = 8;
  turn.turnSeatBit = 16;
  turn.playType = cards::Code(cards::PlayType::Single);
  turn.playedCards = Values({cards::MakeCard(1, 9, 2)});
  turn.turnSeconds = 15;
  HandleTurn(c, protocol::ReadTurn(protocol::MakeTurnFrame(turn)));
  EXPECT_THAT(p.waveOutput.started,
              ElementsAre(c.sound.VoiceSoundDir + "sys010.wav", c.sound.PkSoundDir + "sys070.wav"));
}

TEST_F(PlaySounds, ABombGivesTheSeatsVoiceAndAnEffectHalfASecondLater) {
  PlayCardsSound(c, 3, cards::Code(cards::PlayType::Bomb4));
  EXPECT_THAT(p.waveOutput.started, ElementsAre(c.sound.PkSoundDir + "vab0205.wav"));
  EXPECT_EQ(c.sound.wavPath, c.sound.PkSoundDir + "vab0205.wav");
  // The two steps of 499 and 1 ms pin the delay at exactly 500 ms.
  p.clock.Advance(499);
  EXPECT_EQ(p.waveOutput.started.size(), 1u);
  p.clock.Advance(1);
  ASSERT_EQ(p.waveOutput.started.size(), 2u);
  // The coin is flipped inside the call, so either effect is right.
  EXPECT_TRUE(p.waveOutput.started[1] == c.sound.PkSoundDir + "sys050.wav" ||
              p.waveOutput.started[1] == c.sound.PkSoundDir + "sys060.wav");
  EXPECT_FALSE(c.table().play().TimerMusic.Enabled);
  // Two further seconds would show a timer that repeats instead of firing once.
  p.clock.Advance(2000);
  EXPECT_EQ(p.waveOutput.started.size(), 2u);
}

TEST_F(PlaySounds, ASingleCardPlaysTheCardSoundAlone) {
  PlayCardsSound(c, 3, cards::Code(cards::PlayType::Single));
  EXPECT_THAT(p.waveOutput.started, ElementsAre(c.sound.PkSoundDir + "sys070.wav"));
  EXPECT_FALSE(c.table().play().TimerMusic.Enabled);
}

TEST_F(PlaySounds, SilentWithoutGameSoundsOrWithAnUnsafeVoiceName) {
  c.sound.SystemSoundOn = false;
  PlayCardsSound(c, 3, cards::Code(cards::PlayType::SixJokers));
  // Sound is switched back on before the voice set is changed, so the second silence can come from
  // the name alone. Six jokers would otherwise give both a voice and an effect.
  c.sound.SystemSoundOn = true;
  c.table().state.Detail[3].voiceSet = "../../../etc/x";
  PlayCardsSound(c, 3, cards::Code(cards::PlayType::SixJokers));
  EXPECT_THAT(p.waveOutput.started, ElementsAre());
  EXPECT_FALSE(c.table().play().TimerMusic.Enabled);
}

}  // namespace
}  // namespace table
