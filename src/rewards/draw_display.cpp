/*
 * Shows the result of a prize draw on the sprites from Displays(c). StartDrawDisplay resets the
 * phase clock and shows the frame; after that AnimateDrawResult asks StepDrawResult for the action
 * due and applies it to the digit sprites. The amount is turned into text anew on each step and
 * laid out from the rightmost sprite leftwards. When the last phase ends, the sprites are hidden,
 * the flags in RewardFlags are cleared and a waiting settlement window is shown.
 */
#include "rewards/draw_display.h"

#include <QRandomGenerator>
#include <string>

#include "client/client.h"
#include "rewards/digit_text.h"
#include "rewards/draw_result.h"
#include "rewards/prize_displays.h"
#include "rewards/result_displays.h"
#include "rewards/rewards.h"

namespace rewards {
namespace {

constexpr int kDrawFrameMs = 200;
constexpr int kSpinMs = 100;
constexpr int kFastSpinMs = 50;
constexpr int kSpinStartFrames = 9;  // a spinning digit starts on one of the frames 0..8

std::string DrawText(const RewardFlags& r) { return DigitText(r.myPrizeAmount, kDrawDigits); }

// The digit sprite of the i-th character from the right.
controls::APNG& DigitFromRight(PrizeDisplays& d, std::size_t i) {
  // DigitText holds the text to kDrawDigits characters, so the index stays in range as long as the
  // array has at least that many sprites.
  return d.APNG_prizenum[d.APNG_prizenum.UBound() - static_cast<int>(i)];
}

void PauseAndHidePrizeDigits(PrizeDisplays& d) {
  for (int i = 0; i <= d.APNG_prizenum.UBound(); ++i) {
    d.APNG_prizenum[i].Pause();
    if (d.APNG_prizenum[i].Visible) d.APNG_prizenum[i].Visible = false;
  }
}

void ShowFrame(PrizeDisplays& d) {
  // A frame already shown, as after StartDrawDisplay, is not started a second time.
  if (d.APNG_prize.Visible) return;
  d.APNG_prize.Visible = true;
  d.APNG_prize.ZOrder(0);
  d.APNG_prize.Start(-1, kDrawFrameMs);
}

void StartSpinning(PrizeDisplays& d, const std::string& text) {
  ShowFrame(d);
  for (std::size_t i = 0; i < text.size(); ++i) {
    controls::APNG& digit = DigitFromRight(d, i);
    if (!digit.Visible) {
      // A random first frame for each digit keeps neighbouring digits from turning in step.
      digit.Pause(static_cast<int>(QRandomGenerator::global()->bounded(kSpinStartFrames)));
      digit.Visible = true;
      digit.ZOrder(0);
    }
    digit.Start(-1, kSpinMs);
  }
}

// Ends the display; the settlement window that waited for it follows, centred over the table.
void Close(Client& c) {
  CloseDrawDisplay(c);
  RewardFlags& r = c.rewards().state;
  r.prizeResultPending = false;
  if (!r.resultShowPending) return;
  ShowResultOverTable(c);
  // Cleared after the call, so code run by ShowResultOverTable still sees the flag set.
  r.resultShowPending = false;
}

}  // namespace

void AnimateDrawResult(Client& c) {
  RewardFlags& r = c.rewards().state;
  // With no result pending, the step just switches itself off; sprites still showing are left to
  // CloseDrawDisplay.
  if (!r.prizeResultPending) {
    r.myPrizeAnimOn = false;
    return;
  }
  PrizeDisplays& d = Displays(c);
  const std::string text = DrawText(r);
  switch (StepDrawResult(r.draw, c.platform().clock.Ticks())) {
    case DrawAction::StartSpinning:
      StartSpinning(d, text);
      break;
    case DrawAction::SpinFaster:
      for (std::size_t i = 0; i < text.size(); ++i) DigitFromRight(d, i).Start(-1, kFastSpinMs);
      break;
    case DrawAction::FixDigits:
      // i counts from the right, so the text is read from its end: for "1250", i = 0 stops the
      // last sprite on 0 and i = 3 stops the fourth from the right on 1.
      for (std::size_t i = 0; i < text.size(); ++i) DigitFromRight(d, i).Pause(DigitFrame(text[text.size() - 1 - i]));
      break;
    case DrawAction::Close:
      Close(c);
      break;
    case DrawAction::Hold:
    case DrawAction::None:
      break;
  }
}

void StartDrawDisplay(Client& c) {
  RewardFlags& r = c.rewards().state;
  // Back to the first phase, which has no wait, so a display interrupted halfway starts over with
  // its digits spinning.
  r.draw = {};
  r.myPrizeAnimOn = true;
  PrizeDisplays& d = Displays(c);
  d.APNG_prize.Visible = true;
  d.APNG_prize.ZOrder(0);
  d.APNG_prize.Start(-1, kDrawFrameMs);
}

void ShowDrawWithFinalDigits(Client& c) {
  PrizeDisplays& d = Displays(c);
  ShowFrame(d);
  const std::string text = DrawText(c.rewards().state);
  // Clears digits left from a longer amount: after 12500, showing 900 would otherwise leave the 1
  // and the 2 standing in front.
  PauseAndHidePrizeDigits(d);
  for (std::size_t i = 0; i < text.size(); ++i) {
    controls::APNG& digit = DigitFromRight(d, i);
    digit.Pause(DigitFrame(text[text.size() - 1 - i]));
    if (digit.Visible) continue;
    digit.Visible = true;
    digit.ZOrder(0);
  }
}

void CloseDrawDisplay(Client& c) {
  PrizeDisplays& d = Displays(c);
  PauseAndHidePrizeDigits(d);
  d.APNG_prize.Pause();
  d.APNG_prize.Visible = false;
  c.rewards().state.myPrizeAnimOn = false;
}

}  // namespace rewards
