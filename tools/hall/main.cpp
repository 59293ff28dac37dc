/*
 * Runs the hall: reads the options, claims the window title, lays out a folder if asked, then
 * starts the table and enters the event loop. Clicks and typed commands both end in the same
 * posting function, and every outcome goes through one report callback to the standard output and
 * the log. Typed quits and signals both leave through the event loop, whose closing step stops the
 * table and then the link.
 */
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "launch/launch_arguments.h"
#include "hall/hall_folder.h"
#include "hall/hall_lines.h"
#include "hall/hall_options.h"
#include "hall/hall_window.h"
#include "hall/input_lines.h"
#include "hall/quit_signals.h"
#include "hall/table_process.h"
#include "platform/hall/local_hall_link.h"

// Where the laid-out catalogue sends the table for goods pictures: the demo's picture server, named
// by run-demo; without it an address nothing serves.
std::string GoodsPictureAddress() {
  const char* address = std::getenv("TOLVEK_GOODS_PICTURES");
  return address != nullptr && *address != '\0' ? address : "http://127.0.0.1/goods/";
}

// The hall stand-in: test equipment that plays the game hall for the table program.
int main(int argc, char** argv) {
  // Options are read before Qt starts, so help and mistakes need no display.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  // The link names the running executable itself, so the default table is found whatever the
  // current folder or argv[0] is.
  const std::filesystem::path ownFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const hall::HallOptionsRead read =
      hall::ReadHallOptions(arguments, QProcessEnvironment::systemEnvironment(),
                            QString::fromStdString(ownFolder / "tolvek-table"));
  if (read.outcome != hall::HallOptionsRead::Outcome::Run) {
    const bool help = read.outcome == hall::HallOptionsRead::Outcome::Help;
    // Parser errors come without a final newline and the collected ones with it, so one is added
    // only where it is lacking.
    const QString text = read.text.endsWith('\n') ? read.text : read.text + '\n';
    std::fputs(text.toLocal8Bit().constData(), help ? stdout : stderr);
    return help ? 0 : 2;
  }
  QApplication app(argc, argv);
  const hall::HallOptions& options = read.options;
  const std::string tableCaption = launch::TableWindowCaption(options.launch);

  platform::LocalHallLink link;
  // The window needs report to be built, and report needs the window to show lines. Captured by
  // reference, the pointer stays null until the window exists; until then lines go to the standard
  // output only.
  hall::HallWindow* window = nullptr;
  const auto report = [&window](const std::string& line) {
    std::cout << line << std::endl;
    if (window) window->ShowLine(line);
  };
  hall::HallWindow hallWindow(link, options.title, report, [&](std::uint32_t message) {
    hall::PostToTable(link, tableCaption, message, report);
  });
  window = &hallWindow;
  // The title is claimed before anything is laid out or started, so a second hall with the same
  // title ends here with status 1 and touches no folder.
  if (!hallWindow.Listen()) {
    std::cerr << "tolvek-hall: the window \"" << options.title.toStdString() << "\" is taken" << std::endl;
    return 1;
  }
  report("listening " + options.title.toStdString());
  hallWindow.show();

  QString tableProgram = options.tableProgram;
  if (!options.hallFolder.isEmpty()) {
    const hall::LaidOutHall laidOut =
        hall::LayOutHallFolder(options.hallFolder.toStdString(), tableProgram.toStdString(),
                               options.launch.siteNumber, GoodsPictureAddress());
    if (!laidOut.done) {
      std::cerr << "tolvek-hall: cannot lay out the hall folder: " << laidOut.error << std::endl;
      return 1;
    }
    report("laid out " + options.hallFolder.toStdString());
    // The table is started from the laid-out folder, not from the program the options named.
    tableProgram = QString::fromStdString(laidOut.tableProgram.string());
  }

  hall::TableProcess table(report);
  hall::InputLines input(STDIN_FILENO, [&](const std::string& line) {
    const hall::HallCommand command = hall::ReadHallCommand(line);
    if (command.kind == hall::HallCommand::Kind::Post)
      hall::PostToTable(link, tableCaption, command.message, report);
    if (command.kind == hall::HallCommand::Kind::Quit) app.quit();
    if (command.kind == hall::HallCommand::Kind::Invalid) report("error: " + command.error);
  });
  // An interrupt ends the hall as "quit" does, with the exit status of the signal.
  hall::QuitSignals quitSignals([&](int signal) {
    report("quit on signal " + std::to_string(signal));
    // SIGINT, number 2, gives status 130.
    app.exit(128 + signal);
  });
  // aboutToQuit comes for both quit() and exit(), while the window and report still exist, so the
  // table's last line is still shown.
  QObject::connect(&app, &QCoreApplication::aboutToQuit, [&] {
    table.Stop();
    link.StopListening();
  });
  // The table starts last, when the title is held and the handlers are in place. ReadHallOptions
  // has already refused arguments that give no line, which is why the result is dereferenced
  // directly.
  table.Start(tableProgram, *launch::BuildLaunchLine(options.launch));
  return app.exec();
}
