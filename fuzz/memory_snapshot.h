#pragma once

#include <cstdint>
#include <span>

namespace fuzz::memory_snapshot {

// The private writable memory of this process as it is when taken, and the way back to it: the
// kernel tracks the pages written since (asynchronous userfaultfd write protection, read by the
// pagemap scan), and Restore copies them back from a copy kept outside that memory, or drops those
// that did not exist. Mappings added since are removed and mappings removed are put back; the
// stack is left as it is. Only the calling thread may run, then and at each Restore.
//
// Restore itself allocates nothing: the heap it brings back is the allocator's own state.

// False when the kernel offers no such tracking: what was set up so far is left unused and no page
// is protected. Taken once per process. The whole pages of the `untracked` areas (at most 64) are
// neither saved nor brought back: memory the caller resets itself, or whose bytes no run reads
// back, at no cost of tracking.
bool Take(std::span<const std::span<const std::uint8_t>> untracked);

// Whether the calling thread is the process's only one, as Restore needs; after Take. A thread
// that is still running when the memory under it comes back may wait on a lock for ever.
bool SingleThreaded();

// Writes a line for each thread but the calling one, with its name, to the file; takes no lock.
void NameOtherThreads(int to);

// Brings the memory back to the snapshot. Aborts, after saying why, when the process cannot be
// brought back exactly: another thread runs, a file the snapshot had open was closed, or the
// mappings differ after the repair.
void Restore();

}  // namespace fuzz::memory_snapshot
