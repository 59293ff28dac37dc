#include "app/table_window.h"

#include "app/program.h"
#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "props/props.h"
#include "session/hall_link.h"
#include "table/table.h"

namespace app {

void Form_Resize(Program& c) {
  mainwindow::MainForm& form = c.mainForm();
  if (form.WindowState == forms::WindowState::Minimized) {
    ui::UnloadVisiblePopups(c.programWindows());
    return;
  }
  // On top of every window and at once an ordinary one again: it stays in front.
  form.ZOrder(0);
  session::MinimizeHallWindow(c.session);
  c.propsPlugin().FixBuffPos();
  ui::EndBossKeyState(c.window, c.table().state.timeoutCount);
}

void Form_Activate(Program& c) {
  c.chat().controls().Chat.SetFocus();
}

void BossKey(Program& c, ui::BossKeyVersion version) {
  using ui::BossKeyVersion;
  if (version == BossKeyVersion::TableWindow) c.propsPlugin().SetKeyDown(ui::kBossKey);
  c.window.bossKeyFlag = true;
  ui::PutAwayPopupsForBossKey(c.programWindows(), version);
  ui::StartBossKeyState(c.window);
  if (version == BossKeyVersion::TableSurface) c.propsPlugin().SetKeyDown(ui::kBossKey);
  // The resize handler runs inside and unloads what is still visible of its list.
  c.mainForm().WindowState = forms::WindowState::Minimized;
  if (version == BossKeyVersion::HiddenPicture) c.propsPlugin().SetKeyDown(ui::kBossKey);
  session::MinimizeHallWindow(c.session);
}

void Pic2_KeyDown(Program& c, int KeyCode, int) {
  if (KeyCode == ui::kBossKey) BossKey(c, ui::BossKeyVersion::HiddenPicture);
}

}  // namespace app
