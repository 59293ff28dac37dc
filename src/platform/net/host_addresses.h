#pragma once

#include <sys/socket.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/net/host_resolver.h"

namespace platform {

// One address of a host, as connect() takes it; the port is set by whoever connects.
struct SocketAddress {
  sockaddr_storage storage{};
  socklen_t length = 0;
};

using HostAddresses = std::vector<SocketAddress>;

// The address a numeric host ("192.0.2.1", "::1") spells, found without asking anyone; nothing for a
// host name.
std::optional<HostAddresses> NumericHostAddresses(const std::string& host);
// Every IPv4 and IPv6 address of host, in the order the system prefers; nothing when it has none.
// Blocks while the name is looked up.
HostAddresses LookUpHostAddresses(const std::string& host);

SocketAddress WithPort(SocketAddress address, int port);
std::optional<IPv4Address> AsIPv4(const SocketAddress& address);

}  // namespace platform
