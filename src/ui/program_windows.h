#pragma once

#include "platform/forms/window.h"
#include "ui/window_flags.h"

namespace ui {

// The program-wide windows that the table window's state acts on, by their names, each put in by
// the subsystem that owns it; a window the program does not have is null.
struct ProgramWindows {
  forms::AnyWindow* frm_Local = nullptr;  // the zoom window of the own camera
  // The zoom windows of the other screen positions 1..4.
  forms::AnyWindow* frm_Remote1 = nullptr;
  forms::AnyWindow* frm_Remote2 = nullptr;
  forms::AnyWindow* frm_Remote3 = nullptr;
  forms::AnyWindow* frm_Remote4 = nullptr;
  forms::AnyWindow* exchangeFrm = nullptr;
  forms::AnyWindow* ChuPai = nullptr;       // the notice of a refused play or call
  forms::AnyWindow* frmBiaoqing = nullptr;  // the emoticon picker
  forms::AnyWindow* frmSpeakBox = nullptr;  // the fading speech box
  forms::AnyWindow* frmExit = nullptr;
  forms::AnyWindow* FrmGoods = nullptr;
  forms::AnyWindow* Hero = nullptr;
  forms::AnyWindow* huifu = nullptr;        // the quick phrases
  forms::AnyWindow* Information = nullptr;  // the player card popup
  forms::AnyWindow* rule = nullptr;
  forms::AnyWindow* Score = nullptr;
  forms::AnyWindow* Talk = nullptr;    // the chat history
  forms::AnyWindow* VosSet = nullptr;  // the settings
  forms::AnyWindow* frmOtherExit = nullptr;
  forms::AnyWindow* frmReconnect = nullptr;
};

// The key handlers that carry the boss key; they differ in what they do with the settings window
// and when the props plug-in hears of the key. The chat box's own version only hides, and the
// plug-in does not hear it.
enum class BossKeyVersion { TableWindow, TableSurface, HiddenPicture, ChatBox };

inline constexpr int kBossKey = 112;  // F1

// Every window of the list, loaded now or later, is kept in front of the table window, so a window
// manager never stacks one below it.
void KeepInFrontOfTable(const ProgramWindows& w, const forms::Form& table);
// Every visible window of the minimise list unloads, in its order; hidden ones stay as they are.
void UnloadVisiblePopups(const ProgramWindows& w);
// The popups the boss key takes away; the settings window only hides through the hidden picture box.
void PutAwayPopupsForBossKey(const ProgramWindows& w, BossKeyVersion version);
void StartBossKeyState(WindowFlags& flags);
// The window is back: a boss-key state ends; the count of expired turns starts again in any case.
void EndBossKeyState(WindowFlags& flags, int& timeoutCount);

}  // namespace ui
