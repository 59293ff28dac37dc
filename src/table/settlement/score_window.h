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

// Score, the score sheet of one settled hand: per screen position its avatar, its name, its score
// lines and its final line. Dragged by its body. Pixels inside.
class ScoreForm : public forms::Form {
 public:
  explicit ScoreForm(platform::Clock& clock);

  // 0..4 the score lines of positions 0..4, 5..9 their final lines.
  forms::ControlArray<forms::ListBox> State{*this, 0, 9};
  forms::ControlArray<forms::Label> ID{*this, 0, 4};   // names: yellow, blue for a marked seat
  forms::ControlArray<forms::Image> Tou{*this, 0, 4};  // avatars
  forms::Image Image1{*this};                          // closes; Tag "0" normal, "1" hovered
};

// The window with its events wired to the handlers below.
std::unique_ptr<ScoreForm> CreateScoreForm(Client& c);

namespace Score {

// Placed half-way between the screen's corner and the table surface's far corner; the score button
// centres it on the table window whenever it opens it.
void Form_Load(Client& c);
// A press of the left button starts dragging the window.
void Form_MouseDown(Client& c, int Button, double X, double Y);
void Form_MouseMove(Client& c);
void Image1_Click(Client& c);
void Image1_MouseMove(Client& c);

}  // namespace Score
}  // namespace table
