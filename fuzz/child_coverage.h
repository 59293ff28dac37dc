#pragma once

#include <cstdint>
#include <span>
#include <sys/types.h>

namespace fuzz::child_coverage {

// The coverage counters of an input run in another process come back through memory shared with
// it: the child clears its counters before the run and publishes them after; this process takes
// them as the input's coverage, which libFuzzer then reads.
void Clear();
// The counters themselves.
std::span<std::uint8_t> Counters();
void Publish();
void Take();

// Waits for the child that ran the input to end. Unless it exited with 0, aborts after saying how it
// ended, so libFuzzer keeps the input as the crash (the child's own report came before).
void WaitForCleanEnd(pid_t child);

}  // namespace fuzz::child_coverage
