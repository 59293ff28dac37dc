#pragma once

class Client;

namespace app {

class Program;

// The small windows the table's buttons and keys open and close. A window is created on its first
// use; positions are twips of the screen, read from the table window at the moment.

// Talk, the chat history: shown topmost under the table's middle, or hidden when shown.
void ToggleChatHistory(Program& c);
// Alt then C: Talk shown topmost at 0.66 of the table window's height and 0.3 of its width.
void ShowChatHistoryByKeys(Program& c);
// The props plug-in hears that a window of the table opened or closed.
void TellPluginOfWindow(Client& c);
// VosSet, the settings: its right edge on the table's right edge, or hidden when shown.
void ToggleSettings(Program& c);
// rule, the rules window, shown where it is, or hidden when shown.
void ToggleRules(Program& c);
// frmExit opened: placed at half the sum of the table window's and the table surface's position
// and size less its own, its notes chosen for the moment (the command-13 animation: only the
// third; else the warning while playing a hand).
void OpenExitDialog(Program& c);

}  // namespace app
