#pragma once

class Client;

namespace mainwindow {
struct TitleBar;
}

namespace app {

// The title bar's buttons, element 0 only: close runs the exit button, minimise minimises the
// window and runs the hide button.
void ImgClose_Click(Client& c, int Index);
void ImgMin_Click(Client& c, int Index);
// The drag strip pressed: the caption drag of the table window.
void LbMove_MouseDown(Client& c, int Button, double X, double Y);

// Hands the title bar's clicks and its drag to the handlers above.
void WireTitleBarClicks(Client& c, mainwindow::TitleBar& bar);

}  // namespace app
