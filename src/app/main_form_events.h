#pragma once

class Client;

namespace mainwindow {
class MainForm;
}

namespace app {

// Hands the table window's events to their handlers.
void WireMainForm(Client& c, mainwindow::MainForm& form);

}  // namespace app
