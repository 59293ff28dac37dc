#include "platform/plugin/shared_object_plugin_host.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/plugin/wire/plugin_entry.h"
#include "platform/unique_fd.h"

namespace platform {
namespace {

using CallEntry = decltype(&tolvek_plugin_call);
using FreeEntry = decltype(&tolvek_plugin_free);

// Another user, or anyone who may write the file, could put their code into this process.
bool IsTrustedFile(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (st.st_uid != 0 && st.st_uid != ::geteuid()) return false;
  return (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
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
  // Loading through the open descriptor loads the file just checked, even if the path has been
  // pointed elsewhere since.
  const std::string opened = "/proc/self/fd/" + std::to_string(file.get());
  void* handle = ::dlopen(opened.c_str(), RTLD_NOW | RTLD_LOCAL);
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
