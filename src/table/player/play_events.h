#pragma once

class Client;

namespace mainwindow {
class MainForm;
}

namespace table {

// Hands the events of the own cards, the turn and answer buttons, the previous-trick timer and the
// delayed play sound to their handlers.
void WirePlayControls(Client& c, mainwindow::MainForm& form);

}  // namespace table
