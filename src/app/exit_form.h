#pragma once

#include <memory>

#include "platform/clock.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"

class Client;

namespace app {

class Program;

// frmExit, the leave confirmation. Its three notes are pictures carrying their texts, so hiding
// a picture hides its text; the table code that opens the dialog chooses which are visible.
class ExitForm : public forms::Form {
 public:
  explicit ExitForm(platform::Clock& clock);

  forms::Image pbCloseMe{*this};  // leave; its Tag marks that a hover picture is shown
  forms::Image pbCancel{*this};   // stay
  forms::PictureBox Image1{*this, forms::kPixelUnits};
  forms::PictureBox Image2{*this, forms::kPixelUnits};  // the warning while a hand runs
  forms::PictureBox Image3{*this, forms::kPixelUnits};
  forms::Label Label1{Image1};
  forms::Label Label2{Image2};
  forms::Label Label3{Image3};
};

// The dialog with its events wired to the handlers below.
std::unique_ptr<ExitForm> CreateExitForm(Program& c);

namespace frmExit {

void Form_Load(Program& c);
// One hover mark (pbCloseMe's Tag) serves both buttons: at most one shows its hover picture until
// the pointer passes over the dialog's background.
void Form_MouseMove(Program& c);
void pbCloseMe_MouseMove(Program& c);
void pbCancel_MouseMove(Program& c);
// Leave the table for the hall.
void pbCloseMe_Click(Program& c);
// Stay.
void pbCancel_Click(Program& c);

}  // namespace frmExit
}  // namespace app
