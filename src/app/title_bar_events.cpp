/*
 * Turns clicks on the title bar into the table's own numbered button clicks, 8 for exit and 4 for
 * hide, so both ways share one handler. Dragging goes to the main window's code.
 */
#include "app/title_bar_events.h"

#include "app/program.h"
#include "app/table_buttons.h"
#include "mainwindow/main_form.h"
#include "mainwindow/title_bar.h"
#include "ui/program_windows.h"

namespace app {
namespace {

constexpr int kExitButton = 8;
constexpr int kHideButton = 4;

}  // namespace

void ImgClose_Click(Program& c, int Index) {
  if (Index == 0) AnNiu_Click(c, kExitButton);
}

void ImgMin_Click(Program& c, int Index) {
  if (Index != 0) return;
  c.mainForm().WindowState = forms::WindowState::Minimized;
  AnNiu_Click(c, kHideButton);
}

void LbMove_MouseDown(Program& c, int Button, double X, double Y) {
  mainwindow::DragByTitleBar(c.mainForm(), c.programWindows(), Button, X, Y);
}

void WireTitleBarClicks(Program& c, mainwindow::TitleBar& bar) {
  // The handlers hold the program by reference, so it must outlive the title bar's use of them.
  bar.ImgClose.Click = [&c](int Index) { ImgClose_Click(c, Index); };
  bar.ImgMin.Click = [&c](int Index) { ImgMin_Click(c, Index); };
  bar.LbMove.MouseDown = [&c](int Button, int, double X, double Y) { LbMove_MouseDown(c, Button, X, Y); };
}

}  // namespace app
