/*
 * Maps a table button's index to its action in one switch and hooks that switch, with the hover
 * handler, to the AnNiu array. Both hooks capture the Program by reference, so it must outlive
 * them.
 */
#include "app/table_buttons.h"

#include "app/exit_form.h"
#include "app/program.h"
#include "app/table_keys.h"
#include "app/table_windows.h"
#include "chat/chat_send.h"
#include "props/props.h"
#include "table/player/play_controls.h"
#include "table/player/start_button.h"
#include "table/player/table_button_pictures.h"
#include "table/table.h"
#include "table/table_windows.h"
#include "ui/program_windows.h"

namespace app {
namespace {

// Minimizes the window first, then hides the popups that exist; a null entry in the window list is
// skipped.
void HideTable(Program& c) {
  c.mainForm().WindowState = forms::WindowState::Minimized;
  const ui::ProgramWindows windows = c.programWindows();
  for (forms::AnyWindow* popup : {windows.Hero, windows.Score, windows.Talk, windows.VosSet, windows.huifu}) {
    if (popup) popup->HideIfLoaded();
  }
  // Takes the same path as a real F1 press: Form_KeyDown runs the boss key and returns before its
  // plug-in key check.
  Form_KeyDown(c, ui::kBossKey, 0);
}

// The plug-in gets its bank state before the dialog changes, whichever way the toggle goes, as in
// the Esc handling.
void ToggleExitDialog(Program& c) {
  c.propsPlugin().setbankstate(props::kBankShown);
  app::ExitForm& dialog = c.frmExit().Get();
  if (dialog.Visible) {
    dialog.Hide();
  } else {
    OpenExitDialog(c);
  }
}

}  // namespace

void AnNiu_Click(Program& c, int Index) {
  switch (Index) {
    case 0:
      chat::SendChatBox(c);
      break;
    case 1:
      ToggleChatHistory(c);
      break;
    case 2:
      table::PressStartButton(c);
      break;
    case 3:
      ToggleSettings(c);
      break;
    case 4:
      HideTable(c);
      break;
    case 5:
      table::ToggleScore(c);
      TellPluginOfWindow(c);
      break;
    case 6:
      table::ToggleHero(c);
      TellPluginOfWindow(c);
      break;
    case 7:
      ToggleRules(c);
      break;
    case 8:
      ToggleExitDialog(c);
      break;
    default:
      break;
  }
}

void WireTableButtons(Program& c) {
  c.table().play().AnNiu.Click = [&c](int Index) { AnNiu_Click(c, Index); };
  c.table().play().AnNiu.MouseMove = [&c](int Index, int, int, double, double) {
    table::AnNiu_MouseMove(c, Index);
  };
}

}  // namespace app
