/*
 * Runs a local event loop between two calls to one process-wide watcher, if set.
 */
#include "platform/nested_loop.h"

#include <QEventLoop>

namespace platform {
namespace {

NestedLoopWatcher* watcher = nullptr;

}  // namespace

void WatchNestedLoops(NestedLoopWatcher* newWatcher) {
  watcher = newWatcher;
}

void RunNestedLoop(QEventLoop& loop) {
  // Kept for the whole run, so Entered and Left reach the same watcher even if it is changed
  // meanwhile.
  NestedLoopWatcher* const watching = watcher;
  if (watching) watching->Entered(loop);
  loop.exec();
  if (watching) watching->Left(loop);
}

}  // namespace platform
