#include "snapshot_run.h"

#include <QThreadPool>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "child_coverage.h"
#include "forked_run.h"
#include "memory_snapshot.h"

namespace fuzz {
namespace {

// The largest input the worker takes, in memory shared with it; only what an input uses is touched.
constexpr std::size_t kMaxInput = std::size_t{256} << 20;
// The stack of a thread of Qt's pool, started anew by each input that spreads drawing over it: the
// sanitizer clears a new thread's stack shadow page by page, and each page comes back after the input.
constexpr unsigned kPoolStack = 256 << 10;

[[noreturn]] void Fail(const char* what) {
  std::perror(what);
  std::abort();
}

// libFuzzer's alarm, every half of its time-out per input, breaks into a read or write of the pipe,
// which then goes on.
bool ReadAll(int from, void* into, std::size_t bytes) {
  auto* at = static_cast<char*>(into);
  while (bytes > 0) {
    const ssize_t got = read(from, at, bytes);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    at += got;
    bytes -= static_cast<std::size_t>(got);
  }
  return true;
}

void WriteAll(int to, const void* from, std::size_t bytes) {
  const auto* at = static_cast<const char*>(from);
  while (bytes > 0) {
    const ssize_t put = write(to, at, bytes);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) Fail("fuzz: the worker's pipe");
    at += put;
    bytes -= static_cast<std::size_t>(put);
  }
}

struct Worker {
  pid_t pid;
  int requests;  // input sizes, to the worker
  int answers;   // a byte per input run, from it
  std::uint8_t* input;
};

// What the worker answers for each input.
enum Answer : char {
  kRun = 1,      // run, and the memory is back
  kRetired = 2,  // run, but a thread it started still runs: the worker ended without bringing
                 // the memory back under that thread
};

// The worker's loop: an input, its run, its counters published, the memory brought back, the
// answer. It ends when this process's side of the pipe closes, or when it cannot come back.
[[noreturn]] void Serve(int requests, int answers, const std::uint8_t* input, InputRun run,
                        std::vector<std::span<const std::uint8_t>> untracked) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  ReportCrashesInTheChildOnly();
  // Each input clears the coverage counters before its run: they need no bringing back.
  untracked.push_back(child_coverage::Counters());
  const char tracked = memory_snapshot::Take(untracked) ? 1 : 0;
  WriteAll(answers, &tracked, 1);
  if (!tracked) _exit(0);
  for (std::size_t size = 0; ReadAll(requests, &size, sizeof size);) {
    child_coverage::Clear();
    run(input, size);
    // The pool's threads end before the memory they run on comes back.
    QThreadPool::globalInstance()->waitForDone();
    child_coverage::Publish();
    if (!memory_snapshot::SingleThreaded()) {
      // The other thread may hold any lock, stdio's too: the answer and the end take none.
      memory_snapshot::NameOtherThreads(STDERR_FILENO);
      const char retired = kRetired;
      WriteAll(answers, &retired, 1);
      _exit(0);
    }
    std::fflush(nullptr);
    memory_snapshot::Restore();
    const char done = kRun;
    WriteAll(answers, &done, 1);
  }
  _exit(0);
}

// Frees what this process holds of a worker that ended.
void StopWorker(Worker* worker) {
  close(worker->requests);
  close(worker->answers);
  munmap(worker->input, kMaxInput);
  delete worker;
}

// The worker, or null where the kernel cannot track its writes.
Worker* StartWorker(InputRun run, std::span<const std::span<const std::uint8_t>> unread) {
  void* const input = mmap(nullptr, kMaxInput, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (input == MAP_FAILED) Fail("fuzz: the worker's input");
  int requests[2];
  int answers[2];
  if (pipe2(requests, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0) Fail("fuzz: the worker's pipes");
  // Only the forking thread lives on in the worker: the pool's threads end first.
  QThreadPool::globalInstance()->waitForDone();
  QThreadPool::globalInstance()->setStackSize(kPoolStack);
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) Fail("fuzz: fork");
  if (pid == 0) {
    close(requests[1]);
    close(answers[0]);
    Serve(requests[0], answers[1], static_cast<const std::uint8_t*>(input), run, {unread.begin(), unread.end()});
  }
  close(requests[0]);
  close(answers[1]);
  char tracked = 0;
  if (!ReadAll(answers[0], &tracked, 1)) child_coverage::WaitForCleanEnd(pid);
  auto* const worker = new Worker{pid, requests[1], answers[0], static_cast<std::uint8_t*>(input)};
  if (!tracked) {
    child_coverage::WaitForCleanEnd(pid);
    StopWorker(worker);
    std::fprintf(stderr, "fuzz: no write tracking in this kernel: a process is forked for each input\n");
    return nullptr;
  }
  return worker;
}

}  // namespace

void RunFromSnapshot(const std::uint8_t* data, std::size_t size, InputRun run,
                     std::span<const std::span<const std::uint8_t>> unread) {
  static bool untracked = false;
  static Worker* worker = nullptr;
  if (worker == nullptr && !untracked) {
    worker = StartWorker(run, unread);
    untracked = worker == nullptr;
  }
  if (untracked) {
    RunForked([&] { run(data, size); });
    return;
  }
  if (size > kMaxInput) {
    std::fprintf(stderr, "fuzz: an input over %zu bytes\n", kMaxInput);
    std::abort();
  }
  if (size > 0) std::memcpy(worker->input, data, size);
  WriteAll(worker->requests, &size, sizeof size);
  char answer = 0;
  if (!ReadAll(worker->answers, &answer, 1)) {
    child_coverage::WaitForCleanEnd(worker->pid);
    std::fprintf(stderr, "fuzz: the worker ended\n");
    std::abort();
  }
  child_coverage::Take();
  if (answer == kRetired) {
    std::fprintf(stderr, "fuzz: a thread outlived the input: the next input starts in a new worker\n");
    child_coverage::WaitForCleanEnd(worker->pid);
    StopWorker(worker);
    worker = nullptr;
  }
}

}  // namespace fuzz
