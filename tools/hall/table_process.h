#pragma once

#include <QObject>
#include <QProcess>
#include <string>

#include "hall/hall_lines.h"

namespace hall {

// The table program the hall started. It gets the whole command line as its one argument, never
// through a shell, and runs in a process group of its own. Its standard error is passed through;
// what it starts and how it ends is reported: "table stopped" when Stop ended it.
class TableProcess : public QObject {
 public:
  explicit TableProcess(Report report);
  ~TableProcess() override;

  void Start(const QString& program, const std::string& commandLine);

  // Asks a running table to end, and ends it when it has not within a few seconds.
  void Stop();

 private:
  QProcess process_;
  Report report_;
  bool stopping_ = false;
};

}  // namespace hall
