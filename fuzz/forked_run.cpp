#include "forked_run.h"

#include <QThreadPool>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sanitizer/common_interface_defs.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "child_coverage.h"

namespace fuzz {
namespace {

void ReportAndEnd(int signal) {
  __sanitizer_print_stack_trace();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

void ReportCrashesInTheChildOnly() {
  // The sanitizers' reports end in their death callback, which libFuzzer set to write its input.
  __sanitizer_set_death_callback(nullptr);
  for (const int signal : {SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, ReportAndEnd);
}

void RunForked(const std::function<void()>& run) {
  // Only the forking thread lives on in the child: a pool thread that idles here would never take
  // the child's work, and the child would wait for it for ever. Waiting for the pool ends its threads.
  QThreadPool::globalInstance()->waitForDone();
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) {
    std::perror("fuzz: fork");
    std::abort();
  }
  if (child == 0) {
    // A child left behind by a parent that ended (a time-out) ends too.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    ReportCrashesInTheChildOnly();
    // The input's coverage is the run's alone, not that of this process's way to the fork, which
    // depends on what the earlier inputs left (the files it removes).
    child_coverage::Clear();
    run();
    child_coverage::Publish();
    std::fflush(nullptr);
    _exit(0);
  }
  child_coverage::WaitForCleanEnd(child);
  child_coverage::Take();
}

}  // namespace fuzz
