#pragma once

class Client;

namespace mainwindow {
class MainForm;
}

namespace app {

// Gives the subsystems their controls on the new table window, in the order they are stacked: a
// later control lies over an earlier one until the layout changes the order.
void AttachControls(Client& c, mainwindow::MainForm& form);

}  // namespace app
