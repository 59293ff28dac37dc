#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/net/host_lookups.h"
#include "platform/net/host_resolver.h"

namespace platform {

// The SOCKS5 CONNECT's host lookups, by the program's resolver. Answers still due when it is destroyed
// are dropped.
class SystemHostResolver final : public HostResolver {
 public:
  void LookupIPv4(const std::string& host, Callback done) override;

 private:
  std::map<std::uint64_t, std::unique_ptr<HostLookup>> lookups_;
  std::uint64_t nextId_ = 0;
};

}  // namespace platform
