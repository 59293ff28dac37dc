#include "forked_run.h"

#include <QThreadPool>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// The inline 8-bit counters of the coverage instrumentation, one per edge of every module linked in,
// bounded by the linker's symbols for their section.
extern "C" {
extern std::uint8_t __start___sancov_cntrs[];
extern std::uint8_t __stop___sancov_cntrs[];
}

namespace fuzz {
namespace {

std::span<std::uint8_t> Counters() {
  return {__start___sancov_cntrs, __stop___sancov_cntrs};
}

[[noreturn]] void Fail(const char* what) {
  std::perror(what);
  std::abort();
}

// Memory that parent and child share, where the child leaves its counters.
std::uint8_t* SharedCounters() {
  static std::uint8_t* const shared = [] {
    void* at = mmap(nullptr, Counters().size(), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED) Fail("fuzz: shared counters");
    return static_cast<std::uint8_t*>(at);
  }();
  return shared;
}

}  // namespace

void RunForked(const std::function<void()>& run) {
  std::uint8_t* const shared = SharedCounters();
  // Only the forking thread lives on in the child: a pool thread that idles here would never take
  // the child's work, and the child would wait for it for ever. Waiting for the pool ends its threads.
  QThreadPool::globalInstance()->waitForDone();
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) Fail("fuzz: fork");
  if (child == 0) {
    // A child left behind by a parent that ended (a time-out) ends too.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The input's coverage is the run's alone, not that of this process's way to the fork, which
    // depends on what the earlier inputs left (the files it removes).
    std::fill(Counters().begin(), Counters().end(), std::uint8_t{0});
    run();
    std::memcpy(shared, Counters().data(), Counters().size());
    std::fflush(nullptr);
    _exit(0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) Fail("fuzz: waitpid");
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "fuzz: the input's run ended with status %d in its own process\n", status);
    std::abort();
  }
  std::memcpy(Counters().data(), shared, Counters().size());
}

}  // namespace fuzz
