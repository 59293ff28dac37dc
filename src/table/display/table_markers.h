#pragma once

namespace mainwindow {
class MainForm;
}

namespace table {

// Brings the table title, its label, the emoticon and phrase buttons and the goods button to the
// front, in this order, so that no card covers them.
void BringMarkersToFront(mainwindow::MainForm& form);

}  // namespace table
