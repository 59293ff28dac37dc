#pragma once

#include "platform/forms/control.h"
#include "platform/forms/form.h"

namespace ui {

// Where the table's small windows open, in twips of the screen, read from the table window and its
// surface now.

// Centred on the table window.
void CentreOnTable(const forms::Form& table, forms::Form& window);
// Half the sum of the table window's and the table surface's position and size, less the window's
// own size: where the table's dialogs have always opened.
void PlaceAtHalfSum(const forms::Form& table, const forms::Control& surface, forms::Form& window);
// Centred over the table surface.
void CentreOverTableSurface(const forms::Form& table, const forms::Control& surface, forms::Form& window);

}  // namespace ui
