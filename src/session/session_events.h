#pragma once

#include <QString>

namespace session {

// What the session tells the program. The program implements it with its windows.
class SessionEvents {
 public:
  virtual ~SessionEvents() = default;

  // A line for the first system message list.
  virtual void SystemLine(const QString& line) = 0;
};

}  // namespace session
