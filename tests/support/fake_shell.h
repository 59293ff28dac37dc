/*
 * Appends each request to the list for its kind and then returns the one preset answer that the
 * three calls share. The request is kept even when the answer is false, so a test can check what
 * was asked of a failing shell.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <ostream>
#include <vector>

#include "platform/shell/shell.h"
#include "support/qt_printers.h"

// A shell that opens and starts nothing: it keeps every request and answers as the test set.
class FakeShell final : public platform::Shell {
 public:
  struct Started {
    QString program;
    QStringList arguments;
    bool operator==(const Started&) const = default;
    // GoogleTest finds this printer through its argument type. The brackets show where an argument
    // ends: one argument "a b" prints as [a b], two as [a] [b].
    friend void PrintTo(const Started& started, std::ostream* os) {
      *os << started.program.toStdString() << " [" << started.arguments.join("] [").toStdString() << ']';
    }
  };

  bool OpenFolder(const QString& path) override {
    folders.push_back(path);
    return answer;
  }
  bool OpenWebAddress(const QString& url) override {
    webAddresses.push_back(url);
    return answer;
  }
  bool StartProgram(const QString& program, const QStringList& arguments) override {
    started.push_back({program, arguments});
    return answer;
  }

  std::vector<QString> folders;
  std::vector<QString> webAddresses;
  std::vector<Started> started;
  bool answer = true;
};
