#pragma once

#include <gmock/gmock.h>

#include "mainwindow/settings_window.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/window.h"
#include "support/fake_clock.h"
#include "support/fake_sound.h"
#include "support/mock_props_plugin.h"

namespace mainwindow {

// The part of the table window the colour option paints: the surface with a windowed control in
// front of it, and the two full-size backgrounds, plain green and plain blue.
class TableStandIn : public forms::Form {
 public:
  explicit TableStandIn(platform::Clock& clock);

  forms::PictureBox pic3{*this, forms::kPixelUnits};
  forms::PictureBox pic4{*this, forms::kPixelUnits};
  forms::PictureBox inFront{*this, forms::kPixelUnits};
  forms::PictureBox Pic1{*this, forms::kPixelUnits};
};

// The settings window on fakes: sound on at start-up, no plug-in, the full-size layout.
class SettingsScene {
 public:
  SettingsScene();

  bool ShowsPicture(const forms::PictureTarget& target, int id);
  SettingsForm& Open();
  // The table surface shows the plain background of pic3 or pic4, cut to that box's size.
  bool TableShows(const forms::PictureBox& background);
  bool Pic1IsBehind();

  FakeClock clock;
  FakeWaveOutput out;
  resources::SoundState sound{out};
  resources::PictureState pictures;
  // The client hands the plug-in only while it runs, the null object otherwise.
  bool pluginRunning = false;
  ::testing::StrictMock<MockPropsPlugin> plugin;
  props::NoPropsPlugin noPlugin;
  float ScaleX = 1.0f;
  bool TableColorOn = false;
  TableStandIn table{clock};
  SettingsContext context{clock,
                          pictures,
                          sound,
                          [this]() -> props::PropsPlugin& {
                            if (pluginRunning) return plugin;
                            return noPlugin;
                          },
                          ScaleX,
                          TableColorOn,
                          [this] {
                            return TableBackgrounds{table.Pic1, table.pic3, table.pic4};
                          }};
  forms::Window<SettingsForm> VosSet{[this] { return CreateSettingsForm(context); }};
};

}  // namespace mainwindow
