/*
 * Turns the program resolver's list of addresses into one IPv4 address or none, keeping each
 * lookup under its own id until its answer comes.
 */
#include "platform/net/system_host_resolver.h"

#include <utility>

#include "platform/net/program_resolver.h"

namespace platform {

void SystemHostResolver::LookupIPv4(const std::string& host, Callback done) {
  const std::uint64_t id = nextId_++;
  auto answered = [this, id, done = std::move(done)](const HostAddresses& addresses) {
    lookups_.erase(id);
    for (const SocketAddress& address : addresses) {
      // The first IPv4 address wins, and returning here keeps done from running twice.
      if (const auto ipv4 = AsIPv4(address)) return done(*ipv4);
    }
    done(std::nullopt);
  };
  lookups_[id] = ProgramResolver::Instance().Lookup(host, std::move(answered));
}

}  // namespace platform
