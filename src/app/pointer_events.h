#pragma once

namespace mainwindow {
class MainForm;
}

namespace app {

class Program;

// Hands the table window's pointer events to their handlers: the hover resets of the surface, the
// bars and the strips, the clicks on the table background and the seats' player card.
void WirePointerEvents(Program& c, mainwindow::MainForm& form);

}  // namespace app
