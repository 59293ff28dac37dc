#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Hands folders and web pages to the desktop's own programs and starts programs. Nothing goes
// through a command interpreter: a program gets its arguments one by one, exactly as given.
class Shell {
 public:
  virtual ~Shell() = default;

  // Opens the folder in the file manager. False, and nothing opened, unless path is the absolute
  // path of an existing directory.
  virtual bool OpenFolder(const QString& path) = 0;
  // Opens the page in the default web browser. False, and nothing opened, for any address but an
  // absolute http or https one with a host.
  virtual bool OpenWebAddress(const QString& url) = 0;
  // Starts the program and returns without waiting for it. False when program is not the absolute
  // path of a regular executable file of root or of this user that no group or other user may
  // write, or it could not be started.
  virtual bool StartProgram(const QString& program, const QStringList& arguments) = 0;
};

}  // namespace platform
