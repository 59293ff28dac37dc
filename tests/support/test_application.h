#pragma once

#include <QApplication>
#include <functional>
#include <optional>
#include <vector>

#include "platform/nested_loop.h"
#include "support/fake_process_end.h"

class QEventLoop;

// The QApplication of every test program, and the boundary between Qt's event delivery and the
// program's handlers. A ProcessEnded thrown by a handler never crosses Qt's code: the first
// delivery of the event loop it ran in catches it and quits that loop. Once a wait's loop (see
// platform::RunNestedLoop) has returned, the end is thrown again in the handler that waited, so it
// unwinds that handler up to the delivery of the next loop out, and so on; once the outermost loop
// has returned, the helper that ran it (RunAtBoundary) rethrows it. No event is delivered while an
// end is on its way out, so no code runs after End.
class TestApplication final : public QApplication, private platform::NestedLoopWatcher {
 public:
  TestApplication(int& argc, char** argv);
  ~TestApplication() override;

  static TestApplication& instance();

  // Runs body (a loop or an input event) at the boundary; loop, if given, is quit by an end.
  // Rethrows a ProcessEnded caught meanwhile.
  void RunAtBoundary(const std::function<void()>& body, QEventLoop* loop = nullptr);

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  // A loop that catches an end in its deliveries, and the loop level they run at. A boundary
  // without a loop (an input event sent at once) has none to quit.
  struct Catcher {
    QEventLoop* loop;
    int level;
  };

  void Entered(QEventLoop& loop) override;
  void Left(QEventLoop& loop) override;
  // Throws the end on its way out, if there is one.
  void CarryEndOn();

  std::vector<Catcher> catchers_;
  int deliveryLevel_ = -1;  // loop level of the delivery running now; -1 when none
  std::optional<ProcessEnded> ended_;
};
