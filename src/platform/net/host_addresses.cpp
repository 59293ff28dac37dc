/*
 * Builds and reads SocketAddress values, the common form of IPv4 and IPv6 addresses.
 * NumericHostAddresses passes getaddrinfo's results through SocketAddressOf, which copies them, so
 * nothing points into the system's list once it is freed.
 */
#include "platform/net/host_addresses.h"

#include <netdb.h>
#include <netinet/in.h>

#include <cstring>
#include <memory>

namespace platform {

std::optional<SocketAddress> SocketAddressOf(const sockaddr* address, socklen_t length) {
  // A longer address would make the memcpy below write past the storage.
  if (address == nullptr || length > sizeof(sockaddr_storage)) return std::nullopt;
  if (address->sa_family != AF_INET && address->sa_family != AF_INET6) return std::nullopt;
  SocketAddress copy;
  std::memcpy(&copy.storage, address, length);
  copy.length = length;
  return copy;
}

std::optional<HostAddresses> NumericHostAddresses(const std::string& host) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // Without a socket type getaddrinfo may list the same address once for each type.
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICHOST;
  addrinfo* found = nullptr;
  if (host.empty() || getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return std::nullopt;
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owned(found, freeaddrinfo);
  HostAddresses addresses;
  for (const addrinfo* each = found; each; each = each->ai_next) {
    if (const auto address = SocketAddressOf(each->ai_addr, each->ai_addrlen)) addresses.push_back(*address);
  }
  if (addresses.empty()) return std::nullopt;
  return addresses;
}

// Changes its own copy; the port is stored in network byte order, so 80 becomes the bytes 0x00
// 0x50. Another family comes back unchanged.
SocketAddress WithPort(SocketAddress address, int port) {
  const auto networkPort = htons(static_cast<uint16_t>(port));
  if (address.storage.ss_family == AF_INET)
    reinterpret_cast<sockaddr_in&>(address.storage).sin_port = networkPort;
  else if (address.storage.ss_family == AF_INET6)
    reinterpret_cast<sockaddr_in6&>(address.storage).sin6_port = networkPort;
  return address;
}

std::optional<IPv4Address> AsIPv4(const SocketAddress& address) {
  if (address.storage.ss_family != AF_INET) return std::nullopt;
  IPv4Address bytes;
  std::memcpy(bytes.data(), &reinterpret_cast<const sockaddr_in&>(address.storage).sin_addr, bytes.size());
  return bytes;
}

}  // namespace platform
