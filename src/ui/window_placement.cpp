/*
 * Computes each position once from current values, so a table moved later needs another call.
 */
#include "ui/window_placement.h"

namespace ui {

void CentreOnTable(const forms::Form& table, forms::Form& window) {
  window.Top = table.Top + (table.Height - window.Height) / 2;
  window.Left = table.Left + (table.Width - window.Width) / 2;
}

void PlaceAtHalfSum(const forms::Form& table, const forms::Control& surface, forms::Form& window) {
  // The position is halved too: table 1000, surface 0 and 8000 high, window 2000 gives 3500, where
  // centring gives 4000.
  window.Top = (table.Top + surface.Top + surface.Height - window.Height) / 2;
  window.Left = (table.Left + surface.Left + surface.Width - window.Width) / 2;
}

void CentreOverTableSurface(const forms::Form& table, const forms::Control& surface, forms::Form& window) {
  window.Top = (surface.Height - window.Height) / 2 + table.Top + surface.Top;
  window.Left = (surface.Width - window.Width) / 2 + table.Left + surface.Left;
}

}  // namespace ui
