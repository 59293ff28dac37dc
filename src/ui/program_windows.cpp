/*
 * Applies stacking, closing and boss-key hiding to the program's popups, and switches the boss-key
 * flags. The windows come as pointers that may be null, and null entries are skipped. The flag
 * routines touch no window, so hiding the popups and changing the flags are separate calls.
 */
#include "ui/program_windows.h"

namespace ui {
namespace {

constexpr int kRestoredCountdown = 15;

void Unload(forms::AnyWindow* w) {
  if (w) w->Unload();
}
void Hide(forms::AnyWindow* w) {
  if (w) w->HideIfLoaded();
}

}  // namespace

void KeepInFrontOfTable(const ProgramWindows& w, const forms::Form& table) {
  for (forms::AnyWindow* window :
       {w.frm_Local, w.frm_Remote1, w.frm_Remote2, w.frm_Remote3, w.frm_Remote4, w.exchangeFrm, w.ChuPai,
        w.frmBiaoqing, w.frmSpeakBox, w.frmExit, w.FrmGoods, w.Hero, w.huifu, w.Information, w.rule, w.Score,
        w.Talk, w.VosSet, w.frmOtherExit, w.frmReconnect}) {
    if (window) window->KeepInFrontOf(table);
  }
}

// Leaves out frmOtherExit and frmReconnect, which KeepInFrontOfTable does include, so those two
// are not closed here.
void UnloadVisiblePopups(const ProgramWindows& w) {
  for (forms::AnyWindow* window :
       {w.frm_Local, w.frm_Remote1, w.frm_Remote2, w.frm_Remote3, w.frm_Remote4, w.exchangeFrm, w.ChuPai,
        w.frmBiaoqing, w.frmSpeakBox, w.frmExit, w.FrmGoods, w.Hero, w.huifu, w.Information, w.rule, w.Score,
        w.Talk, w.VosSet}) {
    if (window && window->Shown()) window->Unload();
  }
}

// ChatBox hides its eight windows and unloads none. The other versions unload Information, frmExit
// and ChuPai, and differ only in VosSet, which HiddenPicture hides and the rest unload.
void PutAwayPopupsForBossKey(const ProgramWindows& w, BossKeyVersion version) {
  if (version == BossKeyVersion::ChatBox) {
    for (forms::AnyWindow* window :
         {w.Information, w.Talk, w.huifu, w.VosSet, w.frmExit, w.Hero, w.Score, w.ChuPai}) {
      Hide(window);
    }
    return;
  }
  Unload(w.Information);
  Hide(w.Talk);
  Hide(w.huifu);
  if (version == BossKeyVersion::HiddenPicture) {
    Hide(w.VosSet);
  } else {
    Unload(w.VosSet);
  }
  Unload(w.frmExit);
  Hide(w.Hero);
  Hide(w.Score);
  Unload(w.ChuPai);
}

void StartBossKeyState(WindowFlags& flags) {
  flags.bossKeyShown = true;
  flags.defaultCountdown = 0;
  flags.bossKeyActive = true;
}

void EndBossKeyState(WindowFlags& flags, int& timeoutCount) {
  // Without an active boss key the flags stay as they are, so defaultCountdown is not overwritten
  // with 15; the timeout count is cleared either way.
  if (flags.bossKeyActive) {
    flags.bossKeyShown = false;
    flags.defaultCountdown = kRestoredCountdown;
    flags.bossKeyActive = false;
    flags.bossKeyFlag = false;
  }
  timeoutCount = 0;
}

}  // namespace ui
