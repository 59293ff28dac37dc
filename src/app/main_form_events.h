#pragma once

namespace mainwindow {
class MainForm;
}

namespace app {

class Program;

// Hands the table window's events to their handlers.
void WireMainForm(Program& c, mainwindow::MainForm& form);

}  // namespace app
