#pragma once

class Client;

namespace mainwindow {

class MainForm;

// Hands the table window's events to their handlers.
void WireMainForm(Client& c, MainForm& form);

}  // namespace mainwindow
