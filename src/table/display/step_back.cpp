#include "table/display/step_back.h"

#include "app/client.h"
#include "session/hall_link.h"

namespace table {

void StepBackToHall(Client& c) {
  c.mainForm().WindowState = forms::WindowState::Minimized;
  session::RestoreHallWindow(c.session);
}

}  // namespace table
