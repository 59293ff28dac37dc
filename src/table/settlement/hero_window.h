#pragma once

#include <memory>

#include "platform/clock.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"

class Client;

namespace table {

// Hero, the scoreboard of the stay at the table: one row per settled hand with each position's
// result, and each position's running total. Its lists scroll and select as one. Pixels inside.
class HeroForm : public forms::Form {
 public:
  explicit HeroForm(platform::Clock& clock);

  forms::ListBox Num{*this};  // the hand numbers; row k is hand k + 1
  forms::ControlArray<forms::ListBox> Grade{*this, 0, 4};
  forms::ControlArray<forms::Label> sunScore{*this, 0, 4};  // running totals
  forms::ControlArray<forms::Label> ID{*this, 0, 4};
  forms::ControlArray<forms::Image> Tou{*this, 0, 4};
  forms::Image Image1{*this};  // closes; Tag "0" normal, "1" hovered
};

// The window with its events wired to the handlers below.
std::unique_ptr<HeroForm> CreateHeroForm(Client& c);

namespace Hero {

// Centred on the table window, each filled list scrolled to its last row.
void Form_Load(Client& c);
void Form_MouseMove(Client& c);
void Image1_Click(Client& c);
void Image1_MouseMove(Client& c);
// The other lists take the clicked list's selected and top rows.
void Num_Click(Client& c);
void Grade_Click(Client& c, int Index);
// Shows the double-clicked hand in Score, read back from the round record file.
void Num_DblClick(Client& c);
void Grade_DblClick(Client& c, int Index);

}  // namespace Hero
}  // namespace table
