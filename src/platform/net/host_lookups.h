#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/net/host_addresses.h"

namespace platform {

// A lookup under way. Dropping it lets it go at once: its answer never comes after.
class HostLookup {
 public:
  virtual ~HostLookup() = default;
};

// Looks host names up on the event loop of the UI thread. Header only: the HTTP module reaches the
// program's resolver through it.
class HostLookups {
 public:
  using Done = std::function<void(HostAddresses)>;

  // done runs once, from the event loop and never inside this call, with the host's addresses in the
  // order they are best tried, or with none for a host that has none or could not be looked up.
  virtual std::unique_ptr<HostLookup> Lookup(const std::string& host, Done done) = 0;

 protected:
  ~HostLookups() = default;
};

}  // namespace platform
