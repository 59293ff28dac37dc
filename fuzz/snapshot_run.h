#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace fuzz {

using InputRun = void (*)(const std::uint8_t* data, std::size_t size);

// Runs the input with `run` in a worker process forked from this one at the first input, whose
// memory is brought back to what it was at the fork after each input (memory_snapshot.h): every
// input starts from this process as it was then, whatever the inputs before it did, at no fork per
// input. The worker's coverage counters become this process's. A worker that crashes, aborts or
// fails a sanitizer check aborts this process after its report, so libFuzzer keeps the input as
// the crash. Where the kernel cannot track the worker's writes, each input runs in a child forked
// for it (forked_run.h). The files the run writes stay: the caller clears them. The `unread` areas,
// taken at the first input, are memory whose bytes no run reads back (pixels painted for nobody to
// see): the worker leaves them as the inputs write them.
void RunFromSnapshot(const std::uint8_t* data, std::size_t size, InputRun run,
                     std::span<const std::span<const std::uint8_t>> unread = {});

}  // namespace fuzz
