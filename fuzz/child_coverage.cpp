#include "child_coverage.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <sys/mman.h>
#include <sys/wait.h>

// The inline 8-bit counters of the coverage instrumentation, one per edge of every module linked in,
// bounded by the linker's symbols for their section.
extern "C" {
extern std::uint8_t __start___sancov_cntrs[];
extern std::uint8_t __stop___sancov_cntrs[];
}

namespace fuzz::child_coverage {
namespace {

// Memory that parent and child share, where the child leaves its counters; mapped before the first
// child is made.
std::uint8_t* const shared = [] {
  void* at = mmap(nullptr, Counters().size(), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (at == MAP_FAILED) {
    std::perror("fuzz: shared counters");
    std::abort();
  }
  return static_cast<std::uint8_t*>(at);
}();

}  // namespace

std::span<std::uint8_t> Counters() {
  return {__start___sancov_cntrs, __stop___sancov_cntrs};
}

void Clear() {
  std::fill(Counters().begin(), Counters().end(), std::uint8_t{0});
}

void Publish() {
  std::memcpy(shared, Counters().data(), Counters().size());
}

void Take() {
  std::memcpy(Counters().data(), shared, Counters().size());
}

void WaitForCleanEnd(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      std::perror("fuzz: waitpid");
      std::abort();
    }
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
  std::fprintf(stderr, "fuzz: the input's run ended with status %d in its own process\n", status);
  std::abort();
}

}  // namespace fuzz::child_coverage
