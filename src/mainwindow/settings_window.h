#pragma once

#include <array>
#include <functional>
#include <memory>

#include "platform/clock.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/picture_box.h"
#include "resources/picture_loader.h"
#include "resources/sound_player.h"

namespace mainwindow {

// The table surface and the two hidden picture boxes holding its full-size backgrounds.
struct TableBackgrounds {
  forms::PictureBox& Pic1;
  const forms::PictureBox& pic3;  // green
  const forms::PictureBox& pic4;  // blue
};

// Paints the chosen background into the table surface at its own size and sends the surface to
// the back.
void PaintTableColour(const TableBackgrounds& table, bool blue);

// What the settings window acts on; all of it lives outside the window and outlasts it.
struct SettingsContext {
  platform::Clock& clock;
  resources::PictureState& pictures;
  resources::SoundState& sound;  // BackgroundMusicOn, SystemSoundOn, FunctionSoundOn
  // The function sound was switched; it is given the system sound setting, which the props plug-in
  // is told.
  std::function<void(bool SystemSoundOn)> functionSoundSwitched;
  const float& ScaleX;
  bool& TableColorOn;  // true: blue table; false (the start-up setting): green
  std::function<TableBackgrounds()> table;
};

// VosSet, the settings window: three sound switches and the table colour. Each option acts at once;
// OK keeps the changes, Cancel undoes those made since the last OK or Cancel. Pixels inside.
class SettingsForm : public forms::Form {
 public:
  explicit SettingsForm(platform::Clock& clock);

  // 0 OK, 1 Cancel; Tag "0" normal, "1" hovered.
  forms::ControlArray<forms::Image> Command1{*this, 0, 1};
  // The options in order: 0 background music, 1 system sound, 2 function sound, 3 table colour;
  // 1..3 are loaded with the window. Tag of a sound option: "0" off, "1" off hovered, "2" on,
  // "3" on hovered.
  forms::ControlArray<forms::Image> Command2{*this, 0, 0};
  // Option i was clicked an odd number of times since the load or the last OK or Cancel.
  std::array<bool, 4> optionChanged{};
};

// The window with its events wired to the handlers below; c outlasts it.
std::unique_ptr<SettingsForm> CreateSettingsForm(const SettingsContext& c);

namespace VosSet {

void Form_Load(const SettingsContext& c, SettingsForm& f);
// Index 0..3: switches that option at once.
void Command2_Click(const SettingsContext& c, SettingsForm& f, int Index);
// Index 0 OK, 1 Cancel; both hide the window.
void Command1_Click(const SettingsContext& c, SettingsForm& f, int Index);
void Command2_MouseMove(const SettingsContext& c, SettingsForm& f, int Index);
void Command1_MouseMove(const SettingsContext& c, SettingsForm& f, int Index);
// Puts every hovered button back.
void Form_MouseMove(const SettingsContext& c, SettingsForm& f);

}  // namespace VosSet
}  // namespace mainwindow
