#pragma once

#include <filesystem>
#include <memory>

#include "platform/clock.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "resources/picture_loader.h"

namespace mainwindow {

// What the rules window reads: its pictures and the program folder that holds "rule.ini".
struct RulesContext {
  platform::Clock& clock;
  resources::PictureState& pictures;
  std::filesystem::path programFolder;
};

// rule, the rules window: the text of "rule.ini", read once when the window is created. Dragged by
// its surface. Twips inside.
class RulesForm : public forms::Form {
 public:
  explicit RulesForm(platform::Clock& clock);

  forms::Label Label2{*this};       // the rules text
  forms::Image Image_close{*this};  // hides the window; Tag "0" normal, "1" hovered
};

// The window with its events wired to the handlers below; c outlasts it.
std::unique_ptr<RulesForm> CreateRulesForm(const RulesContext& c);

namespace rule {

void Form_Load(const RulesContext& c, RulesForm& f);
// A press of the left button starts dragging the window.
void Form_MouseDown(RulesForm& f, int Button, double X, double Y);
void Form_MouseMove(const RulesContext& c, RulesForm& f);
void Image_close_Click(RulesForm& f);
void Image_close_MouseMove(const RulesContext& c, RulesForm& f);

}  // namespace rule
}  // namespace mainwindow
