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

// An IPv4 or IPv6 address as a lookup gave it; nothing for any other.
std::optional<SocketAddress> SocketAddressOf(const sockaddr* address, socklen_t length);

// The address a numeric host ("192.0.2.1", "::1") spells, found without asking anyone; nothing for a
// host name.
std::optional<HostAddresses> NumericHostAddresses(const std::string& host);

SocketAddress WithPort(SocketAddress address, int port);
std::optional<IPv4Address> AsIPv4(const SocketAddress& address);

}  // namespace platform
