#include "platform/net/system_host_resolver.h"

#include <utility>

namespace platform {

void SystemHostResolver::LookupIPv4(const std::string& host, Callback done) {
  lookup_.Start(host, [done = std::move(done)](const HostAddresses& addresses) {
    for (const SocketAddress& address : addresses) {
      if (const auto ipv4 = AsIPv4(address)) return done(*ipv4);
    }
    done(std::nullopt);
  });
}

}  // namespace platform
