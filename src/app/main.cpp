#include <QApplication>
#include <algorithm>
#include <string>

#include "app/program.h"
#include "app/shut_down.h"
#include "platform/end_signals.h"
#include "platform/forms/drawing_threads.h"
#include "platform/forms/font_faces.h"
#include "platform/real_platform.h"
#include "session/launch_passwords.h"

int main(int argc, char** argv) {
  // The hall passes one "$"-separated line. It is read, and its passwords blanked in the process
  // list, before anything else starts; Qt sees none of it, so no field is taken for a Qt option.
  std::string commandLine = argc > 1 && argv[1] != nullptr ? argv[1] : "";
  session::BlankPasswordArguments(argc, argv);
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  forms::DrawOnOneHelperThread();
  forms::FallBackOnInstalledCjkFace();
  platform::RealPlatform real;
  app::Program program(real.platform);
  platform::EndSignals endSignals([&program] { app::EndOnRequest(program); });
  program.Start(commandLine);
  std::fill(commandLine.begin(), commandLine.end(), '\0');
  return app.exec();
}
