/*
 * Loads a shared object, finds its two C functions and wraps them in an object that owns the
 * library handle. Each call passes encoded bytes to the plug-in, copies the answer and returns the
 * plug-in's buffer to it.
 */
#include "platform/plugin/shared_object_plugin_host.h"

#include <dlfcn.h>

#include "platform/checked_object.h"
#include "platform/plugin/wire/plugin_entry.h"

namespace platform {
namespace {

using CallEntry = decltype(&tolvek_plugin_call);
using FreeEntry = decltype(&tolvek_plugin_free);

class SharedObjectPlugin final : public Plugin {
 public:
  SharedObjectPlugin(void* handle, CallEntry call, FreeEntry free)
      : handle_(handle), call_(call), free_(free) {}
  ~SharedObjectPlugin() override { ::dlclose(handle_); }
  // A copy would close the same handle twice.
  SharedObjectPlugin(const SharedObjectPlugin&) = delete;
  SharedObjectPlugin& operator=(const SharedObjectPlugin&) = delete;

 protected:
  std::optional<plugin::Bytes> Exchange(const plugin::Bytes& call) override {
    std::uint8_t* out = nullptr;
    std::size_t length = 0;
    const int code = call_(call.data(), call.size(), &out, &length);
    // The answer is copied and handed back at once: nothing of the plug-in's memory is kept.
    std::optional<plugin::Bytes> answer;
    // The length is the plug-in's own word, so it is held to the message limit before anything is
    // copied.
    if (code == 0 && out != nullptr && length <= plugin::kMaxMessageBytes) answer.emplace(out, out + length);
    // Runs after a failed call as well, because a plug-in may set the buffer and still return
    // non-zero.
    if (out != nullptr) free_(out);
    return answer;
  }

 private:
  // The two function pointers below lead into this library and hold only while it stays open.
  void* handle_;
  CallEntry call_;
  FreeEntry free_;
};

}  // namespace

std::unique_ptr<Plugin> SharedObjectPluginHost::Open(const std::filesystem::path& path) {
  void* handle = OpenCheckedObject(path);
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
