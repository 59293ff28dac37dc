/*
 * Opens, closes and places the small windows around the table. The toggles take the window's own
 * Visible as their state, so a window hidden by other means simply opens at the next call. Places
 * are worked out anew at each opening from the table window's current position and size, so a
 * moved table is followed.
 */
#include "app/table_windows.h"

#include "app/exit_form.h"
#include "app/program.h"
#include "chat/chat.h"
#include "chat/talk_window.h"
#include "mainwindow/rules_window.h"
#include "mainwindow/settings_window.h"
#include "props/props.h"
#include "table/table.h"
#include "ui/window_placement.h"

namespace app {
namespace {

constexpr double kChatTopShare = 0.632;
constexpr double kChatLeftShare = 0.3;
constexpr double kSmallChatLeftShare = 0.22;
constexpr double kChatByKeysTopShare = 0.66;
constexpr double kSettingsLift = 1700;

}  // namespace

void TellPluginOfWindow(Client& c) {
  // The same value goes out whether the window has just opened or closed.
  c.propsPlugin().setbankstate(props::kBankShown);
}

void ToggleChatHistory(Program& c) {
  chat::TalkForm& talk = c.chat().Talk().Get();
  if (talk.Visible) {
    talk.Hide();
    return;
  }
  talk.Show();
  talk.MakeTopmost();
  mainwindow::MainForm& table = c.mainForm();
  talk.Top = table.Top + table.Pic1.Top + kChatTopShare * table.Pic1.Height;
  talk.Left =
      c.window.ScaleY < 1 ? kSmallChatLeftShare * table.Width : table.Left + kChatLeftShare * table.Width;
}

void ShowChatHistoryByKeys(Program& c) {
  chat::TalkForm& talk = c.chat().Talk().Get();
  talk.Show();
  talk.MakeTopmost();
  mainwindow::MainForm& table = c.mainForm();
  talk.Top = kChatByKeysTopShare * table.Height;
  talk.Left = kChatLeftShare * table.Width;
}

void ToggleSettings(Program& c) {
  mainwindow::SettingsForm& settings = c.VosSet().Get();
  if (settings.Visible) {
    settings.Hide();
  } else {
    settings.Show();
    mainwindow::MainForm& table = c.mainForm();
    // The right edges meet: with the table at 500, its surface at 0 and 12000 wide, settings 4000
    // wide start at 8500. The bottom edge ends above the surface's by 1700 times ScaleX, so by 850
    // at a scale of 0.5.
    settings.Left = table.Left + table.Pic1.Left + table.Pic1.Width - settings.Width;
    settings.Top =
        table.Top + table.Pic1.Top + table.Pic1.Height - settings.Height - kSettingsLift * c.window.ScaleX;
  }
  TellPluginOfWindow(c);
}

void ToggleRules(Program& c) {
  mainwindow::RulesForm& rules = c.rule().Get();
  if (rules.Visible) {
    rules.Hide();
  } else {
    rules.Show();
  }
}

void OpenExitDialog(Program& c) {
  app::ExitForm& dialog = c.frmExit().Get();
  const mainwindow::MainForm& window = c.mainForm();
  ui::PlaceAtHalfSum(window, window.Pic1, dialog);
  // The notes of an earlier opening are not kept: a dialog hidden during the command-13 animation
  // would otherwise show its third note over the warning later on.
  const bool lottery = c.table().state.lotteryAnimOn;
  // All three notes are set before Show, so the dialog comes up with the right ones. The second
  // needs a hand in play, no animation and a player who is not just watching.
  dialog.Image1.Visible = !lottery;
  dialog.Image2.Visible = !lottery && c.table().state.inGame && !c.window.watchMode;
  dialog.Image3.Visible = lottery;
  dialog.Show();
}

}  // namespace app
