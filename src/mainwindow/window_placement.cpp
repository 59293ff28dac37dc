/*
 * Positions a window by writing its Top and Left from the table's present geometry, so the
 * window's size must be set beforehand.
 */
#include "mainwindow/window_placement.h"

#include "mainwindow/main_form.h"

namespace mainwindow {

void CentreOnTable(const MainForm& table, forms::Form& window) {
  window.Top = table.Top + (table.Height - window.Height) / 2;
  window.Left = table.Left + (table.Width - window.Width) / 2;
}

void PlaceAtHalfSum(const MainForm& table, forms::Form& window) {
  window.Top = (table.Top + table.Pic1.Top + table.Pic1.Height - window.Height) / 2;
  // The table's own offset is halved too: left edge 1000, surface at 0 and 12000 wide, window 4000
  // wide gives 4500, not the centred 5000.
  window.Left = (table.Left + table.Pic1.Left + table.Pic1.Width - window.Width) / 2;
}

void CentreOverTableSurface(const MainForm& table, forms::Form& window) {
  window.Top = (table.Pic1.Height - window.Height) / 2 + table.Top + table.Pic1.Top;
  window.Left = (table.Pic1.Width - window.Width) / 2 + table.Left + table.Pic1.Left;
}

}  // namespace mainwindow
