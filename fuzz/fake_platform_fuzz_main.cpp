#include <QApplication>
#include <cstddef>
#include <cstdint>

#include "fake_platform_fuzz.h"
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
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    fuzz::RunOnFakePlatform({data, size});
  } catch (const ProcessEnded&) {
    // A full buffer or a fatal frame ends the process: the designed outcome, not a crash.
  }
  // The events the run left reach its widgets while they wait for deletion, as in the program, and
  // do not pile up; then the widgets the run let go of are deleted before the next input.
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}
