#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/plugin/wire/plugin_wire.h"

namespace platform {

// One loaded plug-in, called by method name.
class Plugin {
 public:
  virtual ~Plugin() = default;

  // Calls a method. The plug-in sees copies of the arguments; those marked by reference are
  // overwritten with the values it gives back. Nothing when the call failed: arguments the format
  // cannot carry, an unknown method, a failure the plug-in reports or a malformed answer; the
  // arguments are untouched then.
  std::optional<plugin::Variant> Call(std::string_view method, std::span<plugin::Argument> arguments);

 protected:
  // Hands one encoded call to the plug-in and brings a copy of its encoded answer back; nothing
  // when the plug-in reports a failure.
  virtual std::optional<plugin::Bytes> Exchange(const plugin::Bytes& call) = 0;
};

// Loads plug-ins.
class PluginHost {
 public:
  virtual ~PluginHost() = default;

  // The plug-in in the shared object at an absolute path; nothing when the file is refused or does
  // not load. The plug-in stays loaded while the object lives.
  virtual std::unique_ptr<Plugin> Open(const std::filesystem::path& path) = 0;
};

}  // namespace platform
