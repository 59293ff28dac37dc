#include "app/table_keys.h"

#include <initializer_list>

#include "app/exit_form.h"
#include "app/program.h"
#include "app/table_window.h"
#include "app/table_windows.h"
#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "chat/chat_state.h"
#include "match/match.h"
#include "match/match_controls.h"
#include "props/props.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"

namespace app {
namespace {

// Key numbers of the old platform's virtual keys, as the forms layer reports them.
constexpr int kEscKey = 27;
constexpr int kF2Key = 113;
constexpr int kF6Key = 117;

// Esc: every open panel goes; then the first of the stake information, the prize ranking and the
// exit dialog that is open goes, or the exit dialog opens when none is.
void EscapeStep(Program& c) {
  c.propsPlugin().setbankstate(props::kBankShown);
  for (forms::PictureBox* panel : {&c.match().controls().Pic_matchDetail,
                                   &c.match().controls().Pic_sortDetail, &c.rewards().controls().Pic_buy}) {
    panel->Visible = false;
  }
  const ui::ProgramWindows windows = c.programWindows();
  if (windows.FrmGoods) windows.FrmGoods->HideIfLoaded();

  if (c.rewards().controls().Pic_chipinfo.Visible) {
    c.rewards().controls().Pic_chipinfo.Visible = false;
  } else if (c.rewards().controls().Pic_prizesort.Visible) {
    c.rewards().controls().Pic_prizesort.Visible = false;
  } else if (c.frmExit().Shown()) {
    c.frmExit().HideIfLoaded();
  } else {
    OpenExitDialog(c);
  }
}

}  // namespace

void Form_KeyDown(Program& c, int KeyCode, int) {
  if (KeyCode == ui::kBossKey) {
    app::BossKey(c, ui::BossKeyVersion::TableWindow);
    return;
  }
  const bool pluginKey = KeyCode >= kF2Key && KeyCode <= kF6Key && !c.chat().state.chatHasFocus;
  if (pluginKey) c.propsPlugin().SetKeyDown(KeyCode);
}

void Pic1_KeyDown(Program& c, int KeyCode, int) {
  if (KeyCode == kEscKey) {
    EscapeStep(c);
    return;
  }
  if (KeyCode == ui::kBossKey) app::BossKey(c, ui::BossKeyVersion::TableSurface);
  if (chat::AltCKeyDown(c.chat().state, KeyCode)) ShowChatHistoryByKeys(c);
}

void WireTableKeys(Program& c, mainwindow::MainForm& form) {
  form.PreviewKeys();
  chat::WireChatFocus(c.chat().state, c.chat().controls());
  form.KeyDown = [&c](int KeyCode, int Shift) { Form_KeyDown(c, KeyCode, Shift); };
  form.Pic1.KeyDown = [&c](int KeyCode, int Shift) { Pic1_KeyDown(c, KeyCode, Shift); };
  form.Pic2.KeyDown = [&c](int KeyCode, int Shift) { Pic2_KeyDown(c, KeyCode, Shift); };
}

}  // namespace app
