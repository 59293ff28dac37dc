// The offscreen application of the fuzz targets that build sessions and clients, as the tests have.
#include <QAbstractEventDispatcher>
#include <QApplication>

#include "fake_platform_fuzz.h"
#include "platform/forms/drawing_threads.h"
#include "platform/forms/font_faces.h"
#include "support/fake_process_end.h"

// Fontconfig, which Qt asks once for the fonts of the first text drawn, keeps what it found where
// LeakSanitizer cannot see it: that is no leak of ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // The forms need an application; offscreen, as in the tests.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Never destroyed: the font caches of the text drawn belong to the main thread, which outlives
  // any destruction at exit, and would be left behind unreachable.
  static QApplication* app = new QApplication(*argc, *argv);
  (void)app;
  // Draws as the program does.
  forms::DrawOnOneHelperThread();
  forms::FallBackOnInstalledCjkFace();
  return 0;
}

namespace fuzz {
namespace {

constexpr int kMaxEventRounds = 16;

}  // namespace

void RunToItsEnd(const std::function<void()>& steps) {
  try {
    steps();
  } catch (const ProcessEnded&) {
  }
  // As in the program, the events reach widgets that wait for deletion, and do not pile up; so do
  // the events their handling posts, up to a bound that a timer of no interval cannot outrun.
  QAbstractEventDispatcher* const events = QCoreApplication::eventDispatcher();
  for (int round = 0; round < kMaxEventRounds && events->processEvents(QEventLoop::AllEvents); ++round) {
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace fuzz
