#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/net/host_lookup.h"
#include "platform/net/host_resolver.h"

namespace platform {

// Host lookups on the event loop, asking the system's name servers, or those given (as HostLookup
// takes them). Answers still due when it is destroyed are dropped, and their lookups cancelled.
class SystemHostResolver final : public HostResolver {
 public:
  explicit SystemHostResolver(std::string nameServers = {}) : nameServers_(std::move(nameServers)) {}

  void LookupIPv4(const std::string& host, Callback done) override;

 private:
  std::string nameServers_;
  std::map<std::uint64_t, std::unique_ptr<HostLookup>> lookups_;
  std::uint64_t nextId_ = 0;
};

}  // namespace platform
