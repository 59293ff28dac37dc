#include "platform/checked_object.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "platform/trusted_file.h"
#include "platform/unique_fd.h"

namespace platform {
namespace {

// A plug-in or module is a few megabytes; the copy below is held in memory.
constexpr off_t kMaxObjectBytes = 64 << 20;
// Names held by objects still loaded that are skipped before a load gives up.
constexpr int kMaxNameTries = 64;

// A sealed copy of the file in memory: the code loaded is the file as checked, whatever is written to
// the file later, and every load has a file of its own.
UniqueFd SealedCopy(int fd, const char* name) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_size > kMaxObjectBytes) return {};
  UniqueFd copy(::memfd_create(name, MFD_CLOEXEC | MFD_ALLOW_SEALING));
  if (copy.get() < 0) return {};
  std::array<char, 1 << 16> buffer;
  off_t copied = 0;
  for (;;) {
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n == 0) break;
    if (n < 0 || (copied += n) > kMaxObjectBytes) return {};
    for (ssize_t written = 0; written < n;) {
      const ssize_t w = ::write(copy.get(), buffer.data() + written, static_cast<std::size_t>(n - written));
      if (w <= 0) return {};
      written += w;
    }
  }
  if (::fcntl(copy.get(), F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) return {};
  return copy;
}

// Loads the file open at fd through a name "/proc/self/fd/N". The loader hands back any object
// loaded before under the same name, whatever file the name opens now, so a name an object still
// holds is passed over for another descriptor number. fd must be a file no object was loaded from,
// so that an object found under a name can only be another file's.
void* LoadUnderFreeName(int fd) {
  std::vector<UniqueFd> held;  // keeps the numbers passed over from being handed out again
  int number = fd;
  for (int tries = 0; tries < kMaxNameTries && number >= 0; ++tries) {
    const std::string name = "/proc/self/fd/" + std::to_string(number);
    void* earlier = ::dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (earlier == nullptr) return ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    ::dlclose(earlier);
    held.emplace_back(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
    number = held.back().get();
  }
  return nullptr;
}

// A copy of the program without a module still plays; the line says what it goes without, and why.
void SayModuleNotLoaded(const std::filesystem::path& module, std::string_view offWithout) {
  std::error_code error;
  const char* why = std::filesystem::exists(module, error)
                        ? "was refused (it must be a regular file of root or this user that nobody else may "
                          "write, built for this program)"
                        : "is missing";
  std::fprintf(stderr, "%s: the module %s %s; %.*s\n", program_invocation_short_name, module.c_str(), why,
               static_cast<int>(offWithout.size()), offWithout.data());
}

}  // namespace

void* OpenCheckedObject(const std::filesystem::path& path) {
  if (!path.is_absolute()) return nullptr;
  const UniqueFd file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (file.get() < 0 || !IsTrustedFile(file.get())) return nullptr;
  // The copy is taken through the descriptor just checked, even if the path has been pointed
  // elsewhere since.
  const UniqueFd copy = SealedCopy(file.get(), path.filename().c_str());
  if (copy.get() < 0) return nullptr;
  return LoadUnderFreeName(copy.get());
}

void* OpenModuleEntry(const std::filesystem::path& module, const char* name, std::string_view offWithout) {
  // A module is loaded once for the process and shared by every later user: each load takes a name
  // of its own, and a long session would run out of them.
  static std::mutex guard;
  static std::map<std::filesystem::path, void*> loaded;
  const std::lock_guard lock(guard);
  const auto known = loaded.find(module);
  void* handle = known != loaded.end() ? known->second : OpenCheckedObject(module);
  void* entry = handle == nullptr ? nullptr : ::dlsym(handle, name);
  if (entry == nullptr) {
    if (handle != nullptr && known == loaded.end()) ::dlclose(handle);
    SayModuleNotLoaded(module, offWithout);
  } else {
    loaded.emplace(module, handle);
  }
  return entry;
}

}  // namespace platform
