#include "table/table_windows.h"

#include "app/client.h"
#include "app/exit_form.h"
#include "chat/chat.h"
#include "chat/talk_window.h"
#include "mainwindow/rules_window.h"
#include "mainwindow/settings_window.h"
#include "props/props.h"
#include "table/settlement/hero_window.h"
#include "table/settlement/round_record_file.h"
#include "table/settlement/score_window.h"
#include "table/table.h"
#include "ui/window_placement.h"

namespace table {
namespace {

constexpr double kChatTopShare = 0.632;
constexpr double kChatLeftShare = 0.3;
constexpr double kSmallChatLeftShare = 0.22;
constexpr double kChatByKeysTopShare = 0.66;
constexpr double kSettingsLift = 1700;

void TellPluginOfWindow(Client& c) {
  c.propsPlugin().setbankstate(props::kBankShown);
}

// Score and Hero: centred on the table window every time, then brought up in front or hidden.
void ToggleCentred(Client& c, forms::Form& window) {
  ui::CentreOnTable(c.mainForm(), window);
  if (window.Visible) {
    window.Hide();
  } else {
    window.ZOrder(0);
    window.Show();
  }
  TellPluginOfWindow(c);
}

}  // namespace

void ToggleChatHistory(Client& c) {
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

void ShowChatHistoryByKeys(Client& c) {
  chat::TalkForm& talk = c.chat().Talk().Get();
  talk.Show();
  talk.MakeTopmost();
  mainwindow::MainForm& table = c.mainForm();
  talk.Top = kChatByKeysTopShare * table.Height;
  talk.Left = kChatLeftShare * table.Width;
}

void ToggleSettings(Client& c) {
  mainwindow::SettingsForm& settings = c.VosSet().Get();
  if (settings.Visible) {
    settings.Hide();
  } else {
    settings.Show();
    mainwindow::MainForm& table = c.mainForm();
    settings.Left = table.Left + table.Pic1.Left + table.Pic1.Width - settings.Width;
    settings.Top =
        table.Top + table.Pic1.Top + table.Pic1.Height - settings.Height - kSettingsLift * c.window.ScaleX;
  }
  TellPluginOfWindow(c);
}

void ToggleScore(Client& c) {
  ScoreForm& score = c.table().Score().Get();
  if (!score.Visible) LoadRoundRecord(c, c.table().state.roundNum);
  ToggleCentred(c, score);
}

void ToggleHero(Client& c) {
  ToggleCentred(c, c.table().Hero().Get());
}

void ToggleRules(Client& c) {
  mainwindow::RulesForm& rules = c.rule().Get();
  if (rules.Visible) {
    rules.Hide();
  } else {
    rules.Show(c.mainForm());
  }
}

void OpenExitDialog(Client& c) {
  app::ExitForm& dialog = c.frmExit().Get();
  const mainwindow::MainForm& window = c.mainForm();
  ui::PlaceAtHalfSum(window, window.Pic1, dialog);
  // The notes of an earlier opening are not kept: a dialog hidden during the command-13 animation
  // would otherwise show its third note over the warning later on.
  const bool lottery = c.table().state.lotteryAnimOn;
  dialog.Image1.Visible = !lottery;
  dialog.Image2.Visible = !lottery && c.table().state.inGame && !c.window.watchMode;
  dialog.Image3.Visible = lottery;
  dialog.Show();
}

}  // namespace table
