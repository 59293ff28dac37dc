/*
 * Minimises the table window first, then restores the hall window.
 */
#include "table/display/step_back.h"

#include "client/client.h"

namespace table {

void StepBackToHall(Client& c) {
  c.MinimizeTableWindow();
  c.RestoreHallWindow();
}

}  // namespace table
