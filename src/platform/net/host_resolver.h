#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

using IPv4Address = std::array<std::uint8_t, 4>;

// Looks host names up. The answer comes from the event loop, never inside LookupIPv4.
class HostResolver {
 public:
  using Callback = std::function<void(std::optional<IPv4Address>)>;

  virtual ~HostResolver() = default;

  // Calls done with the first IPv4 address of host, or with nothing when it has none.
  virtual void LookupIPv4(const std::string& host, Callback done) = 0;
};

}  // namespace platform
