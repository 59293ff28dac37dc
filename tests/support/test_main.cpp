#include <gtest/gtest.h>

#include "support/test_application.h"

namespace {

// Windows of a finished test are deleted later (a handler may still be running when they unload);
// later comes at the end of each test, so tests do not pile them up.
class DeleteLeftoverWidgets final : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

}  // namespace

// Every test program runs with a QApplication on the offscreen platform, so widgets can be built
// and read back without a display.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TestApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new DeleteLeftoverWidgets);
  return RUN_ALL_TESTS();
}
