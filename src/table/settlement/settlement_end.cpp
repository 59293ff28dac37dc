/*
 * Runs the closing steps of a settled hand: window, ticker lines, table flags, a deferred leave,
 * countdown, sound and record. The table's events are raised between the steps, so their order is
 * part of what listeners see; HandRecorded comes only after the record has been written or the
 * write has failed.
 */
#include "table/settlement/settlement_end.h"

#include "client/client.h"
#include "resources/sound_paths.h"
#include "table/player/play_controls.h"
#include "table/player/play_sounds.h"
#include "table/settlement/round_record_file.h"
#include "table/settlement/score_window.h"
#include "table/table.h"
#include "ui/window_placement.h"

namespace table {
namespace {

constexpr int kReadySeconds = 15;
constexpr int kReadySecondsUnderBossKey = 1;
constexpr double kLargeLayoutDropTwips = 450;
constexpr forms::Color kBlack = 0;

// Centred on the table window (twips), a little lower on the large layout; shown later.
void PlaceScoreWindow(Client& c) {
  c.platform().clock.Wait(1);
  ScoreForm& score = c.table().Score().Get();
  ui::CentreOnTable(c.tableWindow(), score);
  // The drop is added to the centred Top, so the centring must come first.
  if (c.window.ScaleY >= 1.0f) score.Top = score.Top + kLargeLayoutDropTwips;
  c.table().events().ResultWindowsDue();
}

void ArmReadyCountdown(Client& c) {
  TableState& t = c.table().state;
  PlayControls& play = c.table().play();
  t.readyCountdownOn = true;
  t.countdownSecs = c.window.bossKeyActive ? kReadySecondsUnderBossKey : kReadySeconds;
  play.Number.Caption = QString::number(t.countdownSecs);
  play.Number.ForeColor = kBlack;
  play.Number.Visible = true;
  play.Time_Img.Visible = true;
  // The number is raised after the image so that it lies on top of it.
  play.Time_Img.ZOrder(0);
  play.Number.ZOrder(0);
  play.lblBeishu.Visible = false;
}

}  // namespace

void EndSettledHand(Client& c, bool ownSeatWon) {
  // Under the boss key the window is not moved and ResultWindowsDue is not raised.
  if (!c.window.bossKeyActive) PlaceScoreWindow(c);
  c.systemLines().SetTickerRow(0, QStringLiteral("请点击【继续】按钮继续游戏！"));
  c.table().play().AnNiuState[2] = 0;
  c.table().state.inGame = false;
  c.table().state.tableResetDone = false;
  c.systemLines().SetTickerRow(1, QStringLiteral("游戏将在15秒内开始"));
  c.table().events().HandSettled();
  c.EndDeferredLeave();
  if (!c.window.watchMode) ArmReadyCountdown(c);
  PlayTableSound(c.sound,
                 resources::SoundFileIn(c.sound.PkSoundDir, ownSeatWon ? "sys121.wav" : "sys150.wav"));
  // roundNum was raised before this function was called, so it is the number of the hand just
  // settled.
  SaveRoundRecord(c, c.table().state.roundNum);
  c.table().events().HandRecorded();
}

}  // namespace table
