#include "support/test_application.h"

#include <QEventLoop>
#include <cassert>

TestApplication::TestApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // Windows are hidden and shown all the time; none of that should quit anything.
  setQuitOnLastWindowClosed(false);
}

TestApplication& TestApplication::instance() {
  return *static_cast<TestApplication*>(QCoreApplication::instance());
}

void TestApplication::RunAtBoundary(const std::function<void()>& body, QEventLoop* loop) {
  assert(!atBoundary_);
  struct Leave {
    TestApplication& app;
    ~Leave() {
      app.atBoundary_ = false;
      app.loop_ = nullptr;
    }
  } leave{*this};
  atBoundary_ = true;
  loop_ = loop;
  ended_.reset();
  body();
  if (ended_) throw *std::exchange(ended_, std::nullopt);
}

bool TestApplication::notify(QObject* receiver, QEvent* event) {
  struct Depth {
    int& depth;
    ~Depth() { --depth; }
  } depth{++depth_};
  if (!atBoundary_ || depth_ > 1) return QApplication::notify(receiver, event);
  try {
    return QApplication::notify(receiver, event);
  } catch (const ProcessEnded& end) {
    ended_ = end;
    if (loop_) loop_->exit();
    return true;
  }
}
