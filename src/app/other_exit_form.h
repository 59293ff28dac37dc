#pragma once

#include <memory>

#include "platform/clock.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"

class Client;

namespace app {

class Program;

// frmOtherExit, the notice shown when the server removes the own seat or closes the table; the
// caller puts the reason into Label1.
class OtherExitForm : public forms::Form {
 public:
  explicit OtherExitForm(platform::Clock& clock);

  forms::Label Label1{*this};
  forms::Image imgOK{*this};      // leave
  forms::Image imgCancel{*this};  // stay
};

// The notice with its events wired to the handlers below.
std::unique_ptr<OtherExitForm> CreateOtherExitForm(Program& c);

// Places the notice over the table surface and shows it.
void ShowOtherExitOverTable(Program& c);

namespace frmOtherExit {

void Form_Load(Program& c);
// Leave the table for the hall.
void imgOK_Click(Program& c);
// Stay at the table, no longer watching the session: a later drop starts no reconnect.
void imgCancel_Click(Program& c);

}  // namespace frmOtherExit
}  // namespace app
