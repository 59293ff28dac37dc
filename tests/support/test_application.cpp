#include "support/test_application.h"

#include <QEventLoop>
#include <QThread>
#include <cassert>
#include <utility>

namespace {

int LoopLevel() {
  return QThread::currentThread()->loopLevel();
}

}  // namespace

TestApplication::TestApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // Windows are hidden and shown all the time; none of that should quit anything.
  setQuitOnLastWindowClosed(false);
  platform::WatchNestedLoops(this);
}

TestApplication::~TestApplication() {
  platform::WatchNestedLoops(nullptr);
}

TestApplication& TestApplication::instance() {
  return *static_cast<TestApplication*>(QCoreApplication::instance());
}

void TestApplication::CarryEndOn() {
  if (ended_) throw *std::exchange(ended_, std::nullopt);
}

void TestApplication::RunAtBoundary(const std::function<void()>& body, QEventLoop* loop) {
  // A loop's deliveries run one level deeper than the helper; an input event at the helper's own.
  catchers_.push_back({loop, loop ? LoopLevel() + 1 : LoopLevel()});
  struct Pop {
    std::vector<Catcher>& catchers;
    ~Pop() { catchers.pop_back(); }
  } pop{catchers_};
  ended_.reset();
  body();
  CarryEndOn();
}

void TestApplication::Entered(QEventLoop& loop) {
  catchers_.push_back({&loop, LoopLevel() + 1});
}

void TestApplication::Left([[maybe_unused]] QEventLoop& loop) {
  assert(!catchers_.empty() && catchers_.back().loop == &loop);
  catchers_.pop_back();
  CarryEndOn();
}

bool TestApplication::notify(QObject* receiver, QEvent* event) {
  if (ended_) return true;
  const int level = LoopLevel();
  // Deliveries nested in a handler without a loop of their own pass an end on to that handler.
  const bool firstOfItsLoop = level > deliveryLevel_;
  struct Restore {
    int& level;
    int saved;
    ~Restore() { level = saved; }
  } restore{deliveryLevel_, std::exchange(deliveryLevel_, level)};
  const bool catches = firstOfItsLoop && !catchers_.empty() && catchers_.back().level == level;
  if (!catches) return QApplication::notify(receiver, event);
  try {
    return QApplication::notify(receiver, event);
  } catch (const ProcessEnded& end) {
    ended_ = end;
    if (QEventLoop* loop = catchers_.back().loop) loop->exit();
    return true;
  }
}
