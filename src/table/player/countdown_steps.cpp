/*
 * Moves the four countdowns on by one second and calls the matching timeout action when none is
 * left. All four use the same countdownSecs and clock controls, so only one can sensibly run at a
 * time. The play and ready steps measure their second from a stored tick, while the other two take
 * off a second at each call.
 */
#include "table/player/countdown_steps.h"

#include "client/client.h"
#include "platform/clock.h"
#include "resources/sound_player.h"
#include "table/player/countdown_actions.h"
#include "table/player/countdown_clock.h"
#include "table/player/hand_answers.h"
#include "table/player/play_controls.h"
#include "table/table.h"

namespace table {
namespace {

constexpr std::uint32_t kSecondMs = 1000;
constexpr int kWarningFrom = 5;
constexpr int kCountdownSound = 6;

// Whether a second has passed since the last step of a clock-timed countdown; then the step is now.
bool SecondPassed(Client& c, std::uint32_t& lastSecond) {
  const std::uint32_t now = c.platform().clock.Ticks();
  if (platform::ElapsedMs(lastSecond, now) < kSecondMs) return false;
  // The next second is measured from this call, so a late call is not made up: after 2500 ms the
  // number still drops by one.
  lastSecond = now;
  return true;
}

}  // namespace

void ShowHandCountdownStep(Client& c) {
  if (!CountdownSecond(c.table().state, c.table().play())) ShowHandTimedOut(c);
}

void CallCardCountdownStep(Client& c) {
  if (!CountdownSecond(c.table().state, c.table().play())) CallCardTimedOut(c);
}

void PlayCountdownStep(Client& c) {
  if (!SecondPassed(c, c.table().state.playLastSecond)) return;
  if (!CountdownSecond(c.table().state, c.table().play())) {
    TurnTimedOut(c);
    return;
  }
  // The value is already lowered here, so the sound goes with the numbers 5 to 0; the timeout
  // itself has returned above.
  if (c.table().state.countdownSecs > kWarningFrom || !c.sound.FunctionSoundOn) return;
  resources::PlayWave(c.sound, c.sound.SoundFiles[kCountdownSound], false);
  resources::SetWaveVolume(c.sound, resources::kFullWaveVolume);
}

void ReadyCountdownStep(Client& c) {
  if (!SecondPassed(c, c.table().state.readyLastSecond)) return;
  if (!CountdownSecond(c.table().state, c.table().play())) ReadyTimedOut(c);
}

}  // namespace table
