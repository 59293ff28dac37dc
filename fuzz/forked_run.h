#pragma once

#include <functional>

namespace fuzz {

// Runs `run` in a child process forked from this one, so that nothing it changes (memory, widgets,
// timers) reaches the next input: every input starts from this process as it is now. The child's
// coverage counters come back to this process, which libFuzzer then reads as the input's coverage.
// A child that crashes, aborts or fails a sanitizer check aborts this process after its report, so
// libFuzzer keeps the input as the crash. The files the run writes stay: the caller clears them.
void RunForked(const std::function<void()>& run);

// In a child forked from the fuzzer to run inputs: a crash is reported with its stack and ends the
// child alone. libFuzzer's handlers, inherited with the fork, would write the input libFuzzer ran
// when the child was forked (its empty first one) as a second finding; the fuzzer keeps the real
// one when it sees the child end.
void ReportCrashesInTheChildOnly();

}  // namespace fuzz
