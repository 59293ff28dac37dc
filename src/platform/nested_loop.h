#pragma once

class QEventLoop;

namespace platform {

// Sees each local event loop that a wait of the program runs, from its start until it has
// returned. The test program uses it to quit the innermost loop when a handler inside it ends the
// process, and to carry the end on once the loop has returned; the running program sets none.
class NestedLoopWatcher {
 public:
  virtual void Entered(QEventLoop& loop) = 0;
  // Runs after the loop has returned, with no Qt frame between here and the waiting code, so it
  // may throw.
  virtual void Left(QEventLoop& loop) = 0;

 protected:
  ~NestedLoopWatcher() = default;
};

// nullptr removes the watcher.
void WatchNestedLoops(NestedLoopWatcher* watcher);

// Runs the loop until it is quit, telling the watcher.
void RunNestedLoop(QEventLoop& loop);

}  // namespace platform
