/*
 * Shows the jade won as digits in a frame over an animation, and hides or freezes them again.
 * InitJadeTask has to run first: it loads the sheets and places the frame from which
 * ShowJadeTaskFinish measures the digits. The text to show comes from jadeCountText in the reward
 * flags, which also keep how many digit sprites are laid out, so that FreezeJadeDigits can reuse
 * them. Each way of showing digits goes through ShowDigits, which hides the old ones first.
 */
#include "rewards/jade_display.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "client/client.h"
#include "resources/file_lookup.h"
#include "rewards/digit_text.h"
#include "rewards/jade_tasks.h"
#include "rewards/prize_displays.h"
#include "rewards/rewards.h"

namespace rewards {
namespace {

constexpr int kFinishSheet = 1027;
constexpr int kFrameSheet = 1029;
constexpr int kDigitSheet = 1028;
constexpr int kFrameMs = 100;
constexpr int kShownFrameMs = 200;
constexpr int kDigitWidth = 22;
constexpr int kDigitHeight = 29;

void LoadDigitSheet(controls::APNG& digit) {
  digit.LoadAnimation(kDigitSheet, 0, 0, 1, 10);
  digit.Pause();
  digit.Visible = false;
  digit.Width = kDigitWidth;
  digit.Height = kDigitHeight;
}

void PauseAndHideDigits(PrizeDisplays& d) {
  for (int i = 0; i <= d.APNG_JadeNum.UBound(); ++i) {
    d.APNG_JadeNum[i].Pause();
    d.APNG_JadeNum[i].Visible = false;
  }
}

// Puts the text on the first `sprites` digits, right-aligned; nothing when it does not fit them.
void ShowDigits(PrizeDisplays& d, const std::string& text, std::size_t sprites) {
  // Comes before the length test, so a text that does not fit leaves no digits of an earlier one
  // standing.
  PauseAndHideDigits(d);
  if (text.size() > sprites) return;
  const int u = static_cast<int>(sprites) - 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Fills from the right: "250" on 5 sprites puts 0 on sprite 4, 5 on sprite 3 and 2 on sprite
    // 2, while sprites 0 and 1 stay hidden.
    controls::APNG& digit = d.APNG_JadeNum[u - static_cast<int>(i)];
    digit.Pause(DigitFrame(text[text.size() - 1 - i]));
    digit.Visible = true;
    digit.ZOrder(0);
  }
}

// The first digit's distance from the frame's left edge and the digits' pitch, by the text's length.
struct DigitRow {
  int first;
  int pitch;
};
// One to four digits keep their middle at 190, as 170, 190 and 210 for three. Longer texts start
// at 140 and stand closer, 16 apart; an empty text takes that row too, but shows nothing.
DigitRow RowFor(std::size_t length) {
  switch (length) {
    case 1:
      return {190, 0};
    case 2:
      return {180, 20};
    case 3:
      return {170, 20};
    case 4:
      return {160, 20};
    default:
      return {140, 16};
  }
}

void LoadJadeTaskXml(Client& c) {
  JadeTasks& tables = c.rewards().state.jadeTasks;
  // Emptied before the file is looked for, so a missing file leaves no tables from an earlier
  // read.
  tables = {};
  const std::filesystem::path folder(c.programFolder);
  if (!resources::FileExistsByDir(folder, kJadeTaskFile)) return;
  std::ifstream in(folder / kJadeTaskFile, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  tables = ReadJadeTasks(bytes);
}

}  // namespace

void InitJadeTask(Client& c) {
  RewardFlags& r = c.rewards().state;
  r.jadeAnimTick = 0;
  r.jadeFinishShown = false;
  LoadJadeTaskXml(c);
  PrizeDisplays& d = Displays(c);
  const double x = c.window.ScaleX;
  const double y = c.window.ScaleY;
  d.Pic_Jadetask.Move(680 * x, 88 * y, 200, 70);

  controls::APNG& finish = d.APNG_Jadefinish;
  finish.LoadAnimation(kFinishSheet, 0, 0, 4, 4);
  finish.Pause();
  finish.Visible = false;
  // Width and height both scale with ScaleY, which keeps the animation square when the two scales
  // differ.
  finish.Move(340 * x, 171 * y, 350 * y, 350 * y);
  finish.ZOrder(0);
  finish.Start(-1, kFrameMs);

  controls::APNG& frame = d.APNG_JadeKuang;
  frame.LoadAnimation(kFrameSheet, 0, 0, 1, 1);
  frame.Pause();
  frame.Visible = false;
  // Placed from the animation's rectangle, and the first digit below from this frame, so the three
  // moves must keep their order.
  frame.Move(finish.Left - 30 * x, finish.Top + finish.Height - 50 * x, 418, 86);
  frame.ZOrder(1);
  frame.Start(-1, kFrameMs);

  // Every digit hides, not only the first: a display cut short by leaving leaves none behind.
  PauseAndHideDigits(d);
  controls::APNG& first = d.APNG_JadeNum[0];
  LoadDigitSheet(first);
  first.Move(frame.Left + 134 * x, frame.Top + 27 * x);
  first.ZOrder(0);
  // Only the first digit has its sheet loaded and its place set at this point.
  r.jadeDigitSprites = 1;

  HideJadeTaskPanel(c);
  r.resultShowPending = false;
  r.prizeResultPending = false;
  r.jadeDigitsLoaded = false;
  // A ready chain does not outlive the table it was started at.
  r.readyPending = false;
}

void HideJadeTaskPanel(Client& c) { Displays(c).Pic_Jadetask.Visible = false; }

void ShowJadeTaskFinish(Client& c) {
  RewardFlags& r = c.rewards().state;
  PrizeDisplays& d = Displays(c);
  d.APNG_Jadefinish.Start(-1, kShownFrameMs);
  d.APNG_Jadefinish.Visible = true;
  d.APNG_Jadefinish.ZOrder(0);
  d.APNG_JadeKuang.Visible = true;
  d.APNG_JadeKuang.ZOrder(0);

  const std::size_t n = r.jadeCountText.size();
  // At least one and at most kJadeDigitSprites. A longer text gets the maximum, which is still too
  // few for it, so ShowDigits shows none.
  const std::size_t sprites = std::min<std::size_t>(std::max<std::size_t>(n, 1), kJadeDigitSprites);
  const DigitRow row = RowFor(n);
  const double x = c.window.ScaleX;
  for (std::size_t i = 0; i < sprites; ++i) {
    controls::APNG& digit = d.APNG_JadeNum[static_cast<int>(i)];
    // Digit 0 got its sheet in InitJadeTask; the further ones are loaded here, as many as the text
    // needs.
    if (i > 0) LoadDigitSheet(digit);
    digit.Top = d.APNG_JadeKuang.Top + 27 * x;
    digit.Left = d.APNG_JadeKuang.Left + (row.first + row.pitch * static_cast<int>(i)) * x;
    digit.ZOrder(0);
  }
  r.jadeDigitSprites = sprites;
  ShowDigits(d, r.jadeCountText, sprites);

  r.jadeAnimTick = c.platform().clock.Ticks();
  r.jadeFinishShown = true;
  r.jadeDigitsLoaded = true;
}

void CloseJadeDisplay(Client& c) {
  PrizeDisplays& d = Displays(c);
  for (controls::APNG* part : {&d.APNG_Jadefinish, &d.APNG_JadeKuang}) {
    part->Pause();
    part->Visible = false;
  }
  PauseAndHideDigits(d);
  RewardFlags& r = c.rewards().state;
  r.jadeFinishShown = false;
  r.jadeDigitsLoaded = false;
  HideJadeTaskPanel(c);
}

// Works with the sprites laid out by the last showing: with three up, a new text of two digits
// uses the right two. The frame, the animation and jadeFinishShown are left as they are.
void FreezeJadeDigits(Client& c) {
  RewardFlags& r = c.rewards().state;
  ShowDigits(Displays(c), r.jadeCountText, r.jadeDigitSprites);
  r.jadeDigitsLoaded = false;
}

}  // namespace rewards
