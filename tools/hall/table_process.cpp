/*
 * Starts the table as a child process, reports its start and end through the callback, and stops
 * it politely first, by force if needed.
 */
#include "hall/table_process.h"

#include <unistd.h>

#include "hall/table_tie.h"

namespace hall {
namespace {

constexpr int kStopWaitMs = 3000;

}  // namespace

TableProcess::TableProcess(Report report) : report_(std::move(report)) {
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_.setStandardOutputFile(QProcess::nullDevice());
  process_.setStandardInputFile(QProcess::nullDevice());
  // Taken before the fork, since getpid in the child would give the child's own number.
  const pid_t hall = getpid();
  process_.setChildProcessModifier([hall] { TieTableToHall(hall); });
  connect(&process_, &QProcess::started, this,
          [this] { report_("table started " + std::to_string(process_.processId())); });
  connect(&process_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
    if (stopping_) {
      report_("table stopped");
    } else {
      report_(status == QProcess::NormalExit ? "table ended " + std::to_string(code)
                                             : std::string("table ended abnormally"));
    }
  });
  connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
    // Only a failed start is reported here; a crash also emits finished, which already reports it.
    if (error == QProcess::FailedToStart)
      report_("table not started: " + process_.errorString().toStdString());
  });
}

TableProcess::~TableProcess() {
  Stop();
}

void TableProcess::Start(const QString& program, const std::string& commandLine) {
  process_.start(program, {QString::fromStdString(commandLine)});
}

void TableProcess::Stop() {
  // This makes a second Stop harmless, as when the destructor follows an earlier call.
  if (process_.state() == QProcess::NotRunning) return;
  // Set before waiting, because finished is emitted from inside waitForFinished and picks its text
  // by this flag.
  stopping_ = true;
  process_.terminate();
  if (!process_.waitForFinished(kStopWaitMs)) {
    process_.kill();
    process_.waitForFinished(kStopWaitMs);
  }
}

}  // namespace hall
