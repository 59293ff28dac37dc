#pragma once

class Client;

namespace mainwindow {
struct TitleBar;
}

namespace app {

class Program;

// The title bar's buttons, element 0 only: close runs the exit button, minimise minimises the
// window and runs the hide button.
void ImgClose_Click(Program& c, int Index);
void ImgMin_Click(Program& c, int Index);
// The drag strip pressed: the caption drag of the table window.
void LbMove_MouseDown(Program& c, int Button, double X, double Y);

// Hands the title bar's clicks and its drag to the handlers above.
void WireTitleBarClicks(Program& c, mainwindow::TitleBar& bar);

}  // namespace app
