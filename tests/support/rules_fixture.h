#pragma once

#include <QTemporaryDir>
#include <string>

#include "mainwindow/rules_window.h"
#include "platform/forms/window.h"
#include "support/fake_clock.h"

namespace mainwindow {

// The rules window over a program folder of its own.
class RulesScene {
 public:
  // Writes rule.ini into the program folder with the given bytes.
  void WriteRules(const std::string& bytes);

  QTemporaryDir folder;
  FakeClock clock;
  resources::PictureState pictures;
  RulesContext context{clock, pictures, folder.path().toStdString()};
  forms::Window<RulesForm> rule{[this] { return CreateRulesForm(context); }};
};

}  // namespace mainwindow
