#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/net/host_addresses.h"

namespace platform {

// The addresses the hosts file at path gives name, in the file's order; nothing when it names the
// host nowhere, or is not a regular file that can be read. The file is scanned once and nothing of
// it is kept, as the system's own lookup reads it.
std::optional<HostAddresses> HostsFileAddresses(const std::string& path, std::string_view name);

}  // namespace platform
