#include "platform/plugin/shared_object_plugin_host.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/plugin/wire/plugin_entry.h"
#include "platform/trusted_file.h"
#include "platform/unique_fd.h"

namespace platform {
namespace {

using CallEntry = decltype(&tolvek_plugin_call);
using FreeEntry = decltype(&tolvek_plugin_free);

// A plug-in is a few megabytes; the copy below is held in memory.
constexpr off_t kMaxPluginBytes = 64 << 20;
// Names held by objects still loaded that are skipped before a load gives up.
constexpr int kMaxNameTries = 64;

// A sealed copy of the file in memory: the code loaded is the file as checked, whatever is written to
// the file later, and every load has a file of its own.
UniqueFd SealedCopy(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_size > kMaxPluginBytes) return {};
  UniqueFd copy(::memfd_create("tolvek-plugin", MFD_CLOEXEC | MFD_ALLOW_SEALING));
  if (copy.get() < 0) return {};
  std::array<char, 1 << 16> buffer;
  off_t copied = 0;
  for (;;) {
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n == 0) break;
    if (n < 0 || (copied += n) > kMaxPluginBytes) return {};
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

class SharedObjectPlugin final : public Plugin {
 public:
  SharedObjectPlugin(void* handle, CallEntry call, FreeEntry free)
      : handle_(handle), call_(call), free_(free) {}
  ~SharedObjectPlugin() override { ::dlclose(handle_); }
  SharedObjectPlugin(const SharedObjectPlugin&) = delete;
  SharedObjectPlugin& operator=(const SharedObjectPlugin&) = delete;

 protected:
  std::optional<plugin::Bytes> Exchange(const plugin::Bytes& call) override {
    std::uint8_t* out = nullptr;
    std::size_t length = 0;
    const int code = call_(call.data(), call.size(), &out, &length);
    // The answer is copied and handed back at once: nothing of the plug-in's memory is kept.
    std::optional<plugin::Bytes> answer;
    if (code == 0 && out != nullptr && length <= plugin::kMaxMessageBytes) answer.emplace(out, out + length);
    if (out != nullptr) free_(out);
    return answer;
  }

 private:
  void* handle_;
  CallEntry call_;
  FreeEntry free_;
};

}  // namespace

std::unique_ptr<Plugin> SharedObjectPluginHost::Open(const std::filesystem::path& path) {
  if (!path.is_absolute()) return nullptr;
  const UniqueFd file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (file.get() < 0 || !IsTrustedFile(file.get())) return nullptr;
  // The copy is taken through the descriptor just checked, even if the path has been pointed
  // elsewhere since.
  const UniqueFd copy = SealedCopy(file.get());
  if (copy.get() < 0) return nullptr;
  void* handle = LoadUnderFreeName(copy.get());
  if (handle == nullptr) return nullptr;
  auto call = reinterpret_cast<CallEntry>(::dlsym(handle, "tolvek_plugin_call"));
  auto free = reinterpret_cast<FreeEntry>(::dlsym(handle, "tolvek_plugin_free"));
  if (call == nullptr || free == nullptr) {
    ::dlclose(handle);
    return nullptr;
  }
  return std::make_unique<SharedObjectPlugin>(handle, call, free);
}

}  // namespace platform
