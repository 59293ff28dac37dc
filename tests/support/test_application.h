#pragma once

#include <QApplication>
#include <functional>
#include <optional>

#include "support/fake_process_end.h"

class QEventLoop;

// The QApplication of every test program, and the boundary between Qt's event delivery and the
// program's handlers. While a helper runs events through RunAtBoundary, a ProcessEnded thrown by a
// handler is caught in the outermost notify() (so it never crosses Qt's event loop), the helper's
// loop is quit, and the helper rethrows it. Nested deliveries let it pass, so it unwinds every
// handler up to the outermost one and no code after End runs.
class TestApplication final : public QApplication {
 public:
  TestApplication(int& argc, char** argv);

  static TestApplication& instance();

  // Runs body (a loop or an input event) at the boundary; loop, if given, is quit by an end.
  // Rethrows a ProcessEnded caught meanwhile.
  void RunAtBoundary(const std::function<void()>& body, QEventLoop* loop = nullptr);

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  bool atBoundary_ = false;
  int depth_ = 0;
  QEventLoop* loop_ = nullptr;
  std::optional<ProcessEnded> ended_;
};
