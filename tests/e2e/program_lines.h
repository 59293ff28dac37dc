#pragma once

#include <QProcess>
#include <QStringList>
#include <string>
#include <vector>

// A test-equipment program run as a child process, its standard output kept line by line.
class ProgramLines {
 public:
  explicit ProgramLines(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
  ~ProgramLines();
  ProgramLines(const ProgramLines&) = delete;
  ProgramLines& operator=(const ProgramLines&) = delete;

  // Sets a variable of the environment the program starts with.
  void SetVariable(const QString& name, const QString& value);
  void Start(const QString& program, const QStringList& arguments);
  // Writes a line to the program's standard input.
  void Write(const std::string& line);
  // Waits (running events) until the program ended, and ends it when it has not.
  void Finish(int timeoutMs);

  const std::vector<std::string>& lines() const { return lines_; }
  // Whether a line equal to line, or starting with prefix, has come.
  bool Printed(const std::string& line) const;
  std::vector<std::string> StartingWith(const std::string& prefix) const;

 private:
  QProcess process_;
  std::vector<std::string> lines_;
};
