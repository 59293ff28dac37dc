#pragma once

#include "platform/net/host_lookup.h"
#include "platform/net/host_resolver.h"

namespace platform {

// Host lookups through the system's resolver, off the event loop's thread. Answers still due when
// it is destroyed are dropped.
class SystemHostResolver final : public HostResolver {
 public:
  void LookupIPv4(const std::string& host, Callback done) override;

 private:
  HostLookup lookup_;
};

}  // namespace platform
