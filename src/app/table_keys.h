#pragma once

class Client;

namespace mainwindow {
class MainForm;
}

namespace app {

class Program;

// MainForm.Form_KeyDown: every key of the table window, before the control with the focus. F1 is
// the boss key, which tells a loaded plug-in of it; F2..F6 go to a loaded plug-in unless the chat
// box has the focus.
void Form_KeyDown(Program& c, int KeyCode, int Shift);
// MainForm.Pic1_KeyDown: the table surface's keys. Esc closes the open panels and then the first
// of the stake information, the prize ranking and the exit dialog, or opens the exit dialog; F1 is
// the boss key; Alt and C one right after the other show the chat history.
void Pic1_KeyDown(Program& c, int KeyCode, int Shift);

// Hands the keys of the table window, the table surface and the hidden picture Pic2 to their
// handlers.
void WireTableKeys(Program& c, mainwindow::MainForm& form);

}  // namespace app
