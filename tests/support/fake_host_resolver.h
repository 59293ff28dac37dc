#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/host_resolver.h"

// Host lookups answered from a table the test fills, and only when the test says: the answers
// come from AnswerLookups(), never inside LookupIPv4, as from the real resolver's event loop.
class FakeHostResolver final : public platform::HostResolver {
 public:
  void LookupIPv4(const std::string& host, Callback done) override {
    pending_.emplace_back(host, std::move(done));
  }

  // Answers every lookup asked so far: the host's address in hosts, else nothing.
  void AnswerLookups();
  int PendingLookups() const { return static_cast<int>(pending_.size()); }

  std::map<std::string, platform::IPv4Address> hosts;

 private:
  std::vector<std::pair<std::string, Callback>> pending_;
};
