#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include "launch/launch_arguments.h"

namespace hall {

// How the hall stand-in runs, from its own command line. The two passwords come from the
// environment (TOLVEK_PASSWORD, TOLVEK_PROXY_PASSWORD) so they do not show in the process list.
struct HallOptions {
  QString title;                // the hall window's title
  QString tableProgram;         // the program the hall starts
  QString hallFolder;           // when set, laid out for the demo before the table starts
  launch::LaunchArguments launch;  // the table's command line
};

struct HallOptionsRead {
  enum class Outcome { Run, Help, Invalid };
  Outcome outcome = Outcome::Invalid;
  HallOptions options;
  QString text;  // the help text, or what is wrong
};

// arguments as QCoreApplication::arguments() gives them (the program first); defaultTable is
// used when --table is not given.
HallOptionsRead ReadHallOptions(const QStringList& arguments, const QProcessEnvironment& environment,
                                const QString& defaultTable);

}  // namespace hall
