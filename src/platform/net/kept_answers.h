#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/net/host_addresses.h"

namespace platform {

// Answers of host lookups kept for a while, a bounded number of names; the oldest to expire goes
// first when a new one needs room. Names are compared without regard to case.
class KeptAnswers {
 public:
  static constexpr std::size_t kMaxNames = 256;

  // The kept answer for name, unless it has expired by nowMs.
  std::optional<HostAddresses> Find(const std::string& name, std::int64_t nowMs) const;
  void Keep(const std::string& name, HostAddresses addresses, std::int64_t nowMs, std::int64_t forMs);
  void Clear() { answers_.clear(); }

 private:
  struct Answer {
    HostAddresses addresses;
    std::int64_t expiresMs = 0;
  };

  void MakeRoom(std::int64_t nowMs);

  std::map<std::string, Answer> answers_;
};

}  // namespace platform
