#pragma once

class Client;

namespace mainwindow {
class MainForm;
}

namespace video {

// Hands the events of the table window's video controls to their handlers.
void WireVideoEvents(Client& c, mainwindow::MainForm& form);

}  // namespace video
