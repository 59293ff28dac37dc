#include "platform/net/host_addresses.h"

#include <netdb.h>
#include <netinet/in.h>

#include <cstring>
#include <memory>

namespace platform {
namespace {

HostAddresses AddressesOf(const std::string& host, int flags) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = flags;
  addrinfo* found = nullptr;
  if (host.empty() || getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return {};
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owned(found, freeaddrinfo);
  HostAddresses addresses;
  for (const addrinfo* each = found; each; each = each->ai_next) {
    if (each->ai_family != AF_INET && each->ai_family != AF_INET6) continue;
    if (each->ai_addrlen > sizeof(sockaddr_storage)) continue;
    SocketAddress address;
    std::memcpy(&address.storage, each->ai_addr, each->ai_addrlen);
    address.length = each->ai_addrlen;
    addresses.push_back(address);
  }
  return addresses;
}

}  // namespace

std::optional<HostAddresses> NumericHostAddresses(const std::string& host) {
  HostAddresses addresses = AddressesOf(host, AI_NUMERICHOST);
  if (addresses.empty()) return std::nullopt;
  return addresses;
}

HostAddresses LookUpHostAddresses(const std::string& host) {
  return AddressesOf(host, 0);
}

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
