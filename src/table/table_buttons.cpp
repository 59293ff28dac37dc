/*
 * Carries out the two table buttons that have an action here. Hiding minimises the main window,
 * hides the listed popups that are loaded and then runs the boss-key routine; the exit button
 * toggles its dialog.
 */
#include "table/table_buttons.h"

#include "app/client.h"
#include "mainwindow/window_state.h"

namespace table {
namespace {

void HideTable(Client& c) {
  c.mainForm().WindowState = forms::WindowState::Minimized;
  const mainwindow::ProgramWindows windows = c.programWindows();
  for (forms::AnyWindow* popup : {windows.Hero, windows.Score, windows.Talk, windows.VosSet, windows.huifu}) {
    if (popup) popup->HideIfLoaded();
  }
  mainwindow::BossKey(c, mainwindow::BossKeyVersion::TableWindow);
}

void ToggleExitDialog(Client& c) {
  // Runs before the dialog closes as well as before it opens.
  if (c.props.Prop_State > 0) c.propsPlugin().setbankstate();
  app::ExitForm& dialog = c.frmExit().Get();
  if (dialog.Visible) {
    dialog.Hide();
  } else {
    dialog.Show();
  }
}

}  // namespace

void AnNiu_Click(Client& c, int Index) {
  if (Index == 4) HideTable(c);
  if (Index == 8) ToggleExitDialog(c);
}

}  // namespace table
