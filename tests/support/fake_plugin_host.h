#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "platform/plugin/plugin_host.h"
#include "platform/plugin/shared_object_plugin_host.h"

// Plug-ins in this process: each path the test gives methods to opens as a plug-in of those methods;
// every other path fails, or with fromFiles is opened from its file as the program does. Calls cross
// as encoded copies, as with a real plug-in.
class FakePluginHost final : public platform::PluginHost {
 public:
  std::unique_ptr<platform::Plugin> Open(const std::filesystem::path& path) override {
    opened.push_back(path);
    const auto found = plugins.find(path);
    if (found == plugins.end()) return fromFiles ? platform::SharedObjectPluginHost().Open(path) : nullptr;
    return std::make_unique<InProcessPlugin>(found->second);
  }

  std::map<std::filesystem::path, platform::plugin::Methods> plugins;
  std::vector<std::filesystem::path> opened;  // every Open, in order
  bool fromFiles = false;

 private:
  class InProcessPlugin final : public platform::Plugin {
   public:
    explicit InProcessPlugin(platform::plugin::Methods methods) : methods_(std::move(methods)) {}

   protected:
    std::optional<platform::plugin::Bytes> Exchange(const platform::plugin::Bytes& call) override {
      return platform::plugin::AnswerCall(call, methods_);
    }

   private:
    platform::plugin::Methods methods_;
  };
};
