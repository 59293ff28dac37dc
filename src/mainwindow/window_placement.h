#pragma once

#include "platform/forms/form.h"

namespace mainwindow {

class MainForm;

// Where the table's small windows open, in twips of the screen, read from the table window now.

// Centred on the table window.
void CentreOnTable(const MainForm& table, forms::Form& window);
// Half the sum of the table window's and the table surface's position and size, less the window's
// own size: where the table's dialogs have always opened.
void PlaceAtHalfSum(const MainForm& table, forms::Form& window);
// Centred over the table surface.
void CentreOverTableSurface(const MainForm& table, forms::Form& window);

}  // namespace mainwindow
