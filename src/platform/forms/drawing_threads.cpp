/*
 * Limits Qt's shared thread pool to a single worker.
 */
#include "platform/forms/drawing_threads.h"

#include <QThreadPool>

namespace forms {

void DrawOnOneHelperThread() {
  // The cap holds process-wide until set again.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
}

}  // namespace forms
