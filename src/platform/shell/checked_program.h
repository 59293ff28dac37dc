#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/unique_fd.h"

namespace platform {

// A program file opened once and checked as the open file: a regular file (links followed) of
// root or of this user that no group or other user may write. Starting it runs that very file,
// whatever its path names by then, so nobody who may change a folder on the path can swap in their
// own program between the check and the start.
class CheckedProgram {
 public:
  // Nothing unless path is absolute and the file it names now passes the check.
  static std::optional<CheckedProgram> Open(const QString& path);

  // Starts the program with its arguments, each exactly as given, and returns without waiting: the
  // program outlives this process and leaves no child behind. False when it could not be started
  // (no program the system can run, for one).
  bool StartDetached(const QStringList& arguments) const;

 private:
  CheckedProgram(UniqueFd file, QString path) : file_(std::move(file)), path_(std::move(path)) {}

  UniqueFd file_;
  QString path_;  // the program's name for itself
};

}  // namespace platform
