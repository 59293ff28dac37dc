/*
 * Collects a child process's output through a Qt signal, so lines_ grows only while events run or
 * a QProcess wait is under way. Printed and StartingWith search what has come so far and do not
 * wait; a caller that expects a line repeats them while events run.
 */
#include "program_lines.h"

#include <algorithm>

#include "support/event_helpers.h"

ProgramLines::ProgramLines(const QProcessEnvironment& environment) {
  process_.setProcessEnvironment(environment);
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // A partial line stays in the process's buffer until its newline comes; trimmed also drops
  // blanks at both ends.
  QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] {
    while (process_.canReadLine()) lines_.push_back(process_.readLine().trimmed().toStdString());
  });
}

ProgramLines::~ProgramLines() {
  // lines_ is destroyed before process_, so the process has to end here, while the slot can still
  // append to it.
  if (process_.state() == QProcess::NotRunning) return;
  process_.kill();
  process_.waitForFinished();
}

void ProgramLines::SetVariable(const QString& name, const QString& value) {
  QProcessEnvironment environment = process_.processEnvironment();
  environment.insert(name, value);
  process_.setProcessEnvironment(environment);
}

void ProgramLines::Start(const QString& program, const QStringList& arguments) {
  process_.start(program, arguments);
}

void ProgramLines::Write(const std::string& line) {
  process_.write((line + "\n").c_str());
}

void ProgramLines::Finish(int timeoutMs) {
  RunEventsUntil([this] { return process_.state() == QProcess::NotRunning; }, timeoutMs);
  if (process_.state() != QProcess::NotRunning) process_.kill(), process_.waitForFinished();
}

bool ProgramLines::Printed(const std::string& line) const {
  return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

std::vector<std::string> ProgramLines::StartingWith(const std::string& prefix) const {
  std::vector<std::string> found;
  std::copy_if(lines_.begin(), lines_.end(), std::back_inserter(found),
               [&](const std::string& line) { return line.starts_with(prefix); });
  return found;
}
