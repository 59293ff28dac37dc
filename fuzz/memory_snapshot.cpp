#include "memory_snapshot.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <linux/userfaultfd.h>
#include <iterator>
#include <new>
#include <span>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

// The pagemap scan and asynchronous write protection (Linux 6.7), where the system's headers are
// older than the kernel.
#ifndef PAGEMAP_SCAN
struct page_region {
  __u64 start;
  __u64 end;
  __u64 categories;
};
struct pm_scan_arg {
  __u64 size;
  __u64 flags;
  __u64 start;
  __u64 end;
  __u64 walk_end;
  __u64 vec;
  __u64 vec_len;
  __u64 max_pages;
  __u64 category_inverted;
  __u64 category_mask;
  __u64 category_anyof_mask;
  __u64 return_mask;
};
#define PAGEMAP_SCAN _IOWR('f', 16, struct pm_scan_arg)
#define PM_SCAN_WP_MATCHING (1 << 0)
#define PM_SCAN_CHECK_WPASYNC (1 << 1)
#define PAGE_IS_WRITTEN (1 << 1)
#define PAGE_IS_PRESENT (1 << 3)
#endif
#ifndef UFFD_FEATURE_WP_ASYNC
#define UFFD_FEATURE_WP_ASYNC (1 << 15)
#endif

// The sanitizer gives no memory back to the system by itself, so that a page of the snapshot is
// never dropped behind its back: a dropped page does not show as written. It records no stack for
// where a block was allocated or freed: recording them took about half of the allocator's time
// and wrote pages of its stack store that came back after each input. A finding replays the same
// from the snapshot, so ASAN_OPTIONS=malloc_context_size=30 shows those stacks when they are needed.
extern "C" const char* __asan_default_options() {
  return "allocator_release_to_os_interval_ms=-1:clear_shadow_mmap_threshold=1099511627776:malloc_context_size=0";
}

namespace fuzz::memory_snapshot {
namespace {

constexpr std::uintptr_t kPage = 4096;
constexpr std::size_t kMaxMappings = 1 << 16;
constexpr std::size_t kMaxMapsText = 16 << 20;
constexpr std::size_t kMaxRegions = 1 << 14;
// Written pages this close together are protected again in one span: each protection flushes the
// TLB, which costs far more than walking the few page-table entries between them.
constexpr std::uintptr_t kSpanGap = 512 * kPage;
constexpr std::size_t kMaxFds = 1 << 12;
constexpr std::size_t kDirentBytes = 1 << 16;
constexpr std::size_t kMaxUntracked = 64;

std::uintptr_t RoundUp(std::uintptr_t address) {
  return (address + kPage - 1) & ~(kPage - 1);
}

struct Mapping {
  std::uintptr_t start = 0;
  std::uintptr_t end = 0;
  char perms[4] = {};
  // The stack, vdso and the like: compared, never tracked.
  bool special = false;
  bool stack = false;

  bool Writable() const { return perms[1] == 'w'; }
  bool Private() const { return perms[3] == 'p'; }
  bool Inaccessible() const { return perms[0] == '-' && perms[1] == '-' && perms[2] == '-'; }
  bool SamePerms(const Mapping& other) const { return std::memcmp(perms, other.perms, 4) == 0; }
  int Prot() const {
    return (perms[0] == 'r' ? PROT_READ : 0) | (perms[1] == 'w' ? PROT_WRITE : 0) | (perms[2] == 'x' ? PROT_EXEC : 0);
  }
};

struct Range {
  std::uintptr_t start;
  std::uintptr_t end;
};

struct MappingList {
  std::size_t count = 0;
  Mapping at[kMaxMappings];
};

// Everything the snapshot keeps lives here, in a mapping of its own that is never tracked: Restore
// must not read what it is bringing back.
struct Control {
  int uffd = -1;
  int pagemap = -1;
  int memory = -1;
  int fdFolder = -1;
  int taskFolder = -1;
  // This block, the saved pages and the memory the caller leaves untracked, in address order.
  std::size_t ownCount = 0;
  Range own[2 + kMaxUntracked];
  MappingList reference;
  MappingList current;
  std::size_t trackedCount = 0;
  Range tracked[kMaxMappings];
  std::size_t fdCount = 0;
  int fds[kMaxFds];
  // The pages saved, in address order, and their bytes in the same order.
  std::size_t savedCount = 0;
  std::size_t savedCapacity = 0;
  std::uintptr_t* savedPages = nullptr;
  std::uint8_t* savedBytes = nullptr;
  page_region regions[kMaxRegions];
  // The spans of a tracked range brought back that are to be protected again.
  std::size_t spanCount = 0;
  Range spans[kMaxRegions];
  char dirents[kDirentBytes];
  char mapsText[kMaxMapsText];
};

Control* kept = nullptr;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz: memory snapshot: %s\n", what);
  std::abort();
}

void* MapAnonymous(std::size_t bytes) {
  void* at = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  return at == MAP_FAILED ? nullptr : at;
}

std::uintptr_t ParseHex(const char*& at) {
  std::uintptr_t value = 0;
  for (;; ++at) {
    const char ch = *at;
    if (ch >= '0' && ch <= '9') {
      value = value * 16 + static_cast<std::uintptr_t>(ch - '0');
    } else if (ch >= 'a' && ch <= 'f') {
      value = value * 16 + static_cast<std::uintptr_t>(ch - 'a' + 10);
    } else {
      return value;
    }
  }
}

// This process's mappings, neighbours of the same permissions and kind merged, since the kernel may
// split or join areas that are the same memory.
void ReadMappings(MappingList& list) {
  const int file = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
  if (file < 0) Fail("cannot open the mappings");
  std::size_t length = 0;
  for (;;) {
    if (length == kMaxMapsText) Fail("too many mappings");
    const ssize_t got = read(file, kept->mapsText + length, kMaxMapsText - length);
    if (got < 0) Fail("cannot read the mappings");
    if (got == 0) break;
    length += static_cast<std::size_t>(got);
  }
  close(file);
  list.count = 0;
  const char* at = kept->mapsText;
  const char* const end = kept->mapsText + length;
  while (at < end) {
    const char* const lineEnd = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
    Mapping m;
    m.start = ParseHex(at);
    ++at;
    m.end = ParseHex(at);
    ++at;
    std::memcpy(m.perms, at, 4);
    const char* const name = static_cast<const char*>(std::memchr(at, '[', static_cast<std::size_t>(lineEnd - at)));
    m.stack = name != nullptr && std::strncmp(name, "[stack]", 7) == 0;
    m.special = m.stack || (name != nullptr && (std::strncmp(name, "[v", 2) == 0 || std::strncmp(name, "[uprobes]", 9) == 0));
    at = lineEnd + 1;
    if (list.count > 0) {
      Mapping& last = list.at[list.count - 1];
      if (last.end == m.start && last.SamePerms(m) && last.special == m.special && last.stack == m.stack) {
        last.end = m.end;
        continue;
      }
    }
    if (list.count == kMaxMappings) Fail("too many mappings");
    list.at[list.count++] = m;
  }
}

bool SameMappings(const MappingList& a, const MappingList& b) {
  if (a.count != b.count) return false;
  for (std::size_t i = 0; i < a.count; ++i) {
    const Mapping& x = a.at[i];
    const Mapping& y = b.at[i];
    // The stack grows down as deep as a run took it.
    if (!x.SamePerms(y) || x.end != y.end || x.stack != y.stack || (!x.stack && x.start != y.start)) return false;
  }
  return true;
}

// Calls each(start, end, cover) for the pieces of [start, end), cover being the mapping of the list
// that holds the piece, or null where none does.
template <typename Each>
void ForEachPiece(std::uintptr_t start, std::uintptr_t end, const MappingList& list, Each each) {
  const Mapping* const first = list.at;
  const Mapping* const last = list.at + list.count;
  const Mapping* m = std::upper_bound(first, last, start, [](std::uintptr_t a, const Mapping& x) { return a < x.end; });
  while (start < end) {
    if (m == last || m->start >= end) {
      each(start, end, nullptr);
      return;
    }
    if (m->start > start) {
      each(start, m->start, nullptr);
      start = m->start;
    }
    const std::uintptr_t pieceEnd = std::min(end, m->end);
    each(start, pieceEnd, m);
    start = pieceEnd;
    ++m;
  }
}

// Adds [start, end) to the memory that is never tracked, keeping it in address order; overlapping
// areas (the windows' pixels of one shared buffer) are merged.
void AddOwn(std::uintptr_t start, std::uintptr_t end) {
  if (start >= end) return;
  Range* const own = kept->own;
  std::size_t at = 0;
  while (at < kept->ownCount && own[at].end < start) ++at;
  std::size_t last = at;
  while (last < kept->ownCount && own[last].start <= end) {
    start = std::min(start, own[last].start);
    end = std::max(end, own[last].end);
    ++last;
  }
  if (at == last) {
    std::copy_backward(own + at, own + kept->ownCount, own + kept->ownCount + 1);
    ++kept->ownCount;
  } else {
    std::copy(own + last, own + kept->ownCount, own + at + 1);
    kept->ownCount -= last - at - 1;
  }
  own[at] = {start, end};
}

// The ranges whose pages are saved and brought back: private writable memory that is not the
// stack's, the snapshot's own or left untracked (which may have joined a neighbour in the list).
void ListTracked() {
  kept->trackedCount = 0;
  const auto add = [](std::uintptr_t start, std::uintptr_t end) {
    if (start >= end) return;
    if (kept->trackedCount == kMaxMappings) Fail("too many mappings");
    kept->tracked[kept->trackedCount++] = {start, end};
  };
  const Range* const own = kept->own;
  for (std::size_t i = 0; i < kept->reference.count; ++i) {
    const Mapping& m = kept->reference.at[i];
    if (!m.Writable() || !m.Private() || m.special) continue;
    std::uintptr_t start = m.start;
    for (const Range& r : std::span(own, kept->ownCount)) {
      if (r.end <= start || r.start >= m.end) continue;
      add(start, r.start);
      start = r.end;
    }
    add(start, m.end);
  }
}

bool WriteProtectable(const Range& r) {
  uffdio_register reg{};
  reg.range.start = r.start;
  reg.range.len = r.end - r.start;
  reg.mode = UFFDIO_REGISTER_MODE_WP;
  return ioctl(kept->uffd, UFFDIO_REGISTER, &reg) == 0;
}

// Calls each(region) for the regions of [start, end) the scan matches; with PM_SCAN_WP_MATCHING the
// matched pages are write-protected too, so only later writes show as written. False, after calling
// each for the regions before it, when the range holds memory whose writes are not tracked.
template <typename Each>
bool Scan(std::uintptr_t start, std::uintptr_t end, std::uint64_t flags, std::uint64_t inverted, std::uint64_t all,
          std::uint64_t anyOf, Each each) {
  pm_scan_arg arg{};
  arg.size = sizeof arg;
  arg.flags = flags;
  arg.start = start;
  arg.end = end;
  arg.vec = reinterpret_cast<std::uintptr_t>(kept->regions);
  arg.vec_len = kMaxRegions;
  arg.category_inverted = inverted;
  arg.category_mask = all;
  arg.category_anyof_mask = anyOf;
  arg.return_mask = PAGE_IS_WRITTEN | PAGE_IS_PRESENT;
  for (;;) {
    const int found = ioctl(kept->pagemap, PAGEMAP_SCAN, &arg);
    if (found < 0 && errno == EPERM) return false;
    if (found < 0) Fail("the pagemap scan failed");
    for (int i = 0; i < found; ++i) each(kept->regions[i]);
    if (arg.walk_end >= end) return true;
    arg.start = arg.walk_end;
  }
}

// Calls each(name) for the entries of the open folder but . and ..; reads it from its start.
template <typename Each>
void ForEachEntry(int folder, Each each) {
  lseek(folder, 0, SEEK_SET);
  for (;;) {
    const long got = syscall(SYS_getdents64, folder, kept->dirents, kDirentBytes);
    if (got < 0) Fail("cannot list a folder of /proc");
    if (got == 0) return;
    for (long at = 0; at < got;) {
      const auto* entry = reinterpret_cast<const dirent64*>(kept->dirents + at);
      if (entry->d_name[0] != '.') each(entry->d_name);
      at += entry->d_reclen;
    }
  }
}

void ReadFds(int* fds, std::size_t& count) {
  count = 0;
  ForEachEntry(kept->fdFolder, [&](const char* name) {
    if (count == kMaxFds) Fail("too many open files");
    fds[count++] = std::atoi(name);
  });
}

int Threads() {
  int threads = 0;
  ForEachEntry(kept->taskFolder, [&](const char*) { ++threads; });
  return threads;
}

void CopyOut(std::uintptr_t page, std::size_t pages, std::size_t index) {
  const std::size_t bytes = pages * kPage;
  if (pread(kept->memory, kept->savedBytes + index * kPage, bytes, static_cast<off_t>(page)) != static_cast<ssize_t>(bytes)) {
    Fail("cannot copy a page");
  }
}

// A plain copy, unchecked by the sanitizer: the pages it writes hold poisoned memory, and it calls
// no intercepted memcpy.
__attribute__((no_sanitize("address"))) void CopyIn(std::uintptr_t page, std::size_t pages, std::size_t index) {
  auto* to = reinterpret_cast<std::uint8_t*>(page);
  const std::uint8_t* from = kept->savedBytes + index * kPage;
  for (std::size_t i = 0; i < pages; ++i, to += kPage, from += kPage) __builtin_memcpy_inline(to, from, kPage);
}

// Brings [start, end) back: saved pages from their copies, the others dropped, so they read as
// they did before they existed (zero, or the file's bytes).
void BringBack(std::uintptr_t start, std::uintptr_t end, bool present) {
  const std::uintptr_t* const saved = kept->savedPages;
  std::size_t i = static_cast<std::size_t>(std::lower_bound(saved, saved + kept->savedCount, start) - saved);
  std::uintptr_t at = start;
  while (at < end) {
    if (i < kept->savedCount && saved[i] == at) {
      std::size_t run = 1;
      while (i + run < kept->savedCount && saved[i + run] == at + run * kPage && at + run * kPage < end) ++run;
      CopyIn(at, run, i);
      i += run;
      at += run * kPage;
      continue;
    }
    const std::uintptr_t next = i < kept->savedCount ? std::min(end, saved[i]) : end;
    if (present && madvise(reinterpret_cast<void*>(at), next - at, MADV_DONTNEED) != 0) Fail("cannot drop a page");
    at = next;
  }
}

void WriteProtect(std::uintptr_t start, std::uintptr_t end) {
  uffdio_writeprotect protect{};
  protect.range.start = start;
  protect.range.len = end - start;
  protect.mode = UFFDIO_WRITEPROTECT_MODE_WP;
  if (ioctl(kept->uffd, UFFDIO_WRITEPROTECT, &protect) != 0) Fail("cannot write-protect a page");
}

// Brings [start, end) back and write-protects it again, so that only later writes show.
void BringBackProtected(std::uintptr_t start, std::uintptr_t end, bool present) {
  BringBack(start, end, present);
  WriteProtect(start, end);
}

// Brings [start, end) back; it is protected again with its neighbours by ProtectSpans.
void BringBackInSpan(std::uintptr_t start, std::uintptr_t end) {
  BringBack(start, end, true);
  if (kept->spanCount > 0 && start - kept->spans[kept->spanCount - 1].end <= kSpanGap) {
    kept->spans[kept->spanCount - 1].end = end;
    return;
  }
  if (kept->spanCount == kMaxRegions) {
    WriteProtect(start, end);
    return;
  }
  kept->spans[kept->spanCount++] = {start, end};
}

// Write-protects every page of the spans that is not protected: the pages brought back, and pages
// between them that were never written, which stay as they are. One scan per span, which flushes
// the TLB once for each 2 MB it changed; a span may reach over memory that is not tracked, from one
// tracked range into the next, and the scan passes over that memory.
void ProtectSpans() {
  for (std::size_t i = 0; i < kept->spanCount; ++i) {
    pm_scan_arg arg{};
    arg.size = sizeof arg;
    arg.flags = PM_SCAN_WP_MATCHING;
    arg.start = kept->spans[i].start;
    arg.end = kept->spans[i].end;
    arg.category_mask = PAGE_IS_WRITTEN;
    arg.return_mask = PAGE_IS_WRITTEN;
    if (ioctl(kept->pagemap, PAGEMAP_SCAN, &arg) < 0) Fail("cannot write-protect a span");
  }
  kept->spanCount = 0;
}

// Puts the mappings back as the reference has them: what was mapped since goes, what was unmapped
// comes back (empty; its pages come back with the others), changed permissions are restored.
void RepairMappings() {
  const MappingList& now = kept->current;
  const MappingList& then = kept->reference;
  for (std::size_t i = 0; i < now.count; ++i) {
    const Mapping& m = now.at[i];
    if (m.special) continue;
    ForEachPiece(m.start, m.end, then, [&](std::uintptr_t start, std::uintptr_t end, const Mapping* was) {
      void* const at = reinterpret_cast<void*>(start);
      if (was == nullptr) {
        if (munmap(at, end - start) != 0) Fail("cannot remove a mapping");
      } else if (!was->SamePerms(m)) {
        if (!was->Private()) Fail("a shared mapping changed");
        if (mmap(at, end - start, was->Prot(), MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED | MAP_NORESERVE, -1, 0) ==
            MAP_FAILED) {
          Fail("cannot map an area back");
        }
        if (was->Writable() && !WriteProtectable({start, end})) Fail("cannot track an area mapped back");
        if (was->Writable()) BringBackProtected(start, end, false);
      }
    });
  }
  for (std::size_t i = 0; i < then.count; ++i) {
    const Mapping& m = then.at[i];
    if (m.special) continue;
    ForEachPiece(m.start, m.end, now, [&](std::uintptr_t start, std::uintptr_t end, const Mapping* is) {
      if (is != nullptr) return;
      if (!m.Private() || !(m.Writable() || m.Inaccessible())) Fail("a mapping of a file was removed");
      if (mmap(reinterpret_cast<void*>(start), end - start, m.Prot(),
               MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED | MAP_NORESERVE, -1, 0) == MAP_FAILED) {
        Fail("cannot map an area back");
      }
      if (m.Writable() && !WriteProtectable({start, end})) Fail("cannot track an area mapped back");
      if (m.Writable()) BringBackProtected(start, end, false);
    });
  }
}

}  // namespace

bool Take(std::span<const std::span<const std::uint8_t>> untracked) {
  if (kept != nullptr) Fail("taken twice");
  const int uffd = static_cast<int>(syscall(SYS_userfaultfd, O_CLOEXEC | O_NONBLOCK | UFFD_USER_MODE_ONLY));
  if (uffd < 0) return false;
  uffdio_api api{};
  api.api = UFFD_API;
  api.features = UFFD_FEATURE_WP_ASYNC;
  const int pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
  if (ioctl(uffd, UFFDIO_API, &api) != 0 || pagemap < 0) {
    close(uffd);
    if (pagemap >= 0) close(pagemap);
    return false;
  }
  auto* const control = static_cast<Control*>(MapAnonymous(sizeof(Control)));
  if (control == nullptr) Fail("no memory for the snapshot");
  kept = new (control) Control;
  kept->uffd = uffd;
  kept->pagemap = pagemap;
  kept->memory = open("/proc/self/mem", O_RDWR | O_CLOEXEC);
  kept->fdFolder = open("/proc/self/fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  kept->taskFolder = open("/proc/self/task", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (kept->memory < 0 || kept->fdFolder < 0 || kept->taskFolder < 0) Fail("cannot open this process's files");
  if (!SingleThreaded()) Fail("other threads run");
  AddOwn(reinterpret_cast<std::uintptr_t>(kept), RoundUp(reinterpret_cast<std::uintptr_t>(kept) + sizeof(Control)));
  if (untracked.size() > kMaxUntracked) Fail("too many untracked areas");
  // Only their whole pages: the rest of a page one shares is tracked.
  for (const std::span<const std::uint8_t> area : untracked) {
    AddOwn(RoundUp(reinterpret_cast<std::uintptr_t>(area.data())),
           reinterpret_cast<std::uintptr_t>(area.data() + area.size()) & ~(kPage - 1));
  }

  // Room for the pages there are now, and as many more for what mapping the room may add.
  ReadMappings(kept->reference);
  ListTracked();
  std::size_t present = 0;
  for (std::size_t i = 0; i < kept->trackedCount; ++i) {
    const Range& r = kept->tracked[i];
    if (!WriteProtectable(r)) return false;
    const bool tracked = Scan(r.start, r.end, PM_SCAN_CHECK_WPASYNC, 0, PAGE_IS_PRESENT, 0,
                              [&](const page_region& region) { present += (region.end - region.start) / kPage; });
    if (!tracked) Fail("cannot track an area");
  }
  kept->savedCapacity = present * 2 + 1024;
  const std::size_t storage = kept->savedCapacity * (kPage + sizeof(std::uintptr_t));
  kept->savedBytes = static_cast<std::uint8_t*>(MapAnonymous(storage));
  if (kept->savedBytes == nullptr) Fail("no memory for the saved pages");
  kept->savedPages = reinterpret_cast<std::uintptr_t*>(kept->savedBytes + kept->savedCapacity * kPage);
  AddOwn(reinterpret_cast<std::uintptr_t>(kept->savedBytes), RoundUp(reinterpret_cast<std::uintptr_t>(kept->savedBytes) + storage));

  ReadMappings(kept->reference);
  ListTracked();
  ReadFds(kept->fds, kept->fdCount);
  // From here on every write shows; the pages are copied as they are now.
  for (std::size_t i = 0; i < kept->trackedCount; ++i) {
    const Range& r = kept->tracked[i];
    if (!WriteProtectable(r)) Fail("cannot track an area");
    const bool tracked = Scan(r.start, r.end, PM_SCAN_WP_MATCHING | PM_SCAN_CHECK_WPASYNC, 0, PAGE_IS_PRESENT, 0,
                              [&](const page_region& region) {
                                for (std::uintptr_t page = region.start; page < region.end; page += kPage) {
                                  if (kept->savedCount == kept->savedCapacity) Fail("more pages than room");
                                  kept->savedPages[kept->savedCount++] = page;
                                }
                              });
    if (!tracked) Fail("cannot track an area");
  }
  for (std::size_t i = 0; i < kept->savedCount;) {
    std::size_t run = 1;
    while (i + run < kept->savedCount && kept->savedPages[i + run] == kept->savedPages[i] + run * kPage) ++run;
    CopyOut(kept->savedPages[i], run, i);
    i += run;
  }
  return true;
}

// A thread that was joined may still be leaving the kernel for a moment, longer on a loaded machine.
bool SingleThreaded() {
  constexpr int kWaits = 1000;
  for (int wait = 0; wait < kWaits; ++wait) {
    if (Threads() == 1) return true;
    usleep(100);
  }
  return false;
}

void NameOtherThreads(int to) {
  const pid_t self = static_cast<pid_t>(syscall(SYS_gettid));
  ForEachEntry(kept->taskFolder, [&](const char* id) {
    if (std::atoi(id) == self) return;
    char path[64];
    char name[32] = {};
    std::snprintf(path, sizeof path, "/proc/self/task/%s/comm", id);
    const int file = open(path, O_RDONLY | O_CLOEXEC);
    const ssize_t got = file < 0 ? 0 : read(file, name, sizeof name - 1);
    if (file >= 0) close(file);
    char line[128];
    const int length = std::snprintf(line, sizeof line, "fuzz: thread %s (%.*s) still runs\n", id,
                                     static_cast<int>(got > 0 ? got - 1 : 0), name);
    if (length > 0 && write(to, line, static_cast<std::size_t>(length)) < 0) return;
  });
}

void Restore() {
  if (!SingleThreaded()) Fail("another thread runs");
  std::size_t fdCount = 0;
  int* const fds = kept->fds + kept->fdCount;
  ReadFds(fds, fdCount);
  for (std::size_t i = 0; i < fdCount; ++i) {
    if (std::find(kept->fds, kept->fds + kept->fdCount, fds[i]) == kept->fds + kept->fdCount) close(fds[i]);
  }
  if (fdCount < kept->fdCount) Fail("a file the snapshot had open was closed");

  ReadMappings(kept->current);
  // Bringing pages back leaves the mappings as they are: only a repair is checked after.
  const bool repaired = !SameMappings(kept->current, kept->reference);
  if (repaired) RepairMappings();

  // The stack's shadow stays as the running frames have it.
  std::size_t scale = 0;
  std::size_t offset = 0;
  __asan_get_shadow_mapping(&scale, &offset);
  Range stackShadow{};
  for (std::size_t i = 0; i < kept->current.count; ++i) {
    const Mapping& m = kept->current.at[i];
    if (m.stack) stackShadow = {((m.start >> scale) + offset) & ~(kPage - 1), RoundUp((m.end >> scale) + offset)};
  }

  const auto bringBack = [&](std::uintptr_t start, std::uintptr_t end) {
    if (end <= stackShadow.start || start >= stackShadow.end) {
      BringBackInSpan(start, end);
      return;
    }
    if (start < stackShadow.start) BringBackInSpan(start, stackShadow.start);
    if (end > stackShadow.end) BringBackInSpan(stackShadow.end, end);
  };
  for (std::size_t i = 0; i < kept->trackedCount; ++i) {
    const Range& r = kept->tracked[i];
    const bool tracked = Scan(r.start, r.end, PM_SCAN_CHECK_WPASYNC, 0, PAGE_IS_WRITTEN | PAGE_IS_PRESENT, 0,
                              [&](const page_region& region) { bringBack(region.start, region.end); });
    if (!tracked) {
      // An area unmapped and mapped again in its place (the sanitizer's allocator does, for a large
      // block once its quarantine lets it go) shows in the mappings as it was, but its writes were
      // never tracked: all of it comes back, and is tracked from now on.
      if (!WriteProtectable(r)) Fail("cannot track an area mapped again");
      bringBack(r.start, r.end);
    }
  }
  ProtectSpans();

  if (!repaired) return;
  ReadMappings(kept->current);
  if (!SameMappings(kept->current, kept->reference)) Fail("the mappings differ from the snapshot's");
}

}  // namespace fuzz::memory_snapshot
