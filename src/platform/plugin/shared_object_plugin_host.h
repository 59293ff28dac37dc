#pragma once

#include "platform/plugin/plugin_host.h"

namespace platform {

// Loads a plug-in from a shared object that exports the entry of plugin_entry.h. The file must be
// a regular file (not a link), owned by root or by this user and writable by neither group nor
// others; the checks are made on the open file, and a sealed copy of that very file is what loads.
class SharedObjectPluginHost final : public PluginHost {
 public:
  std::unique_ptr<Plugin> Open(const std::filesystem::path& path) override;
};

}  // namespace platform
