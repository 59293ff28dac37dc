#pragma once

namespace mainwindow {
class MainForm;
}

namespace app {

class Program;

// Gives the subsystems their controls on the new table window, in the order they are stacked: a
// later control lies over an earlier one until the layout changes the order.
void AttachControls(Program& c, mainwindow::MainForm& form);

}  // namespace app
