#include <QApplication>
#include <cstddef>
#include <cstdint>

#include "fake_platform_fuzz.h"
#include "support/fake_process_end.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // The forms need an application; offscreen, as in the tests.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    fuzz::RunOnFakePlatform({data, size});
  } catch (const ProcessEnded&) {
    // A full buffer or a fatal frame ends the process: the designed outcome, not a crash.
  }
  // Widgets the run let go of are deleted before the next input.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}
