#pragma once

#include <optional>
#include <string>

#include "platform/net/host_addresses.h"

namespace platform {

// The host a leg of a transfer goes to, read from its address by libcurl's own parser, as libcurl
// reads it when it connects.
struct LegHost {
  std::string scheme;    // lower case
  std::string name;      // an IDN host in its ASCII form, an IPv6 literal without its brackets
  std::string port;      // the scheme's own when the address names none
  bool numeric = false;  // an IPv4 or IPv6 literal, which libcurl takes as it is, without a lookup
};

// Nothing for an address libcurl cannot read.
std::optional<LegHost> ReadLegHost(const char* url);

// The address a redirect's location names, read against the address of the leg that brought it as
// libcurl reads it when it follows one (relative locations, spaces and characters past ASCII
// percent-encoded); nothing for a location libcurl cannot read.
std::optional<std::string> RedirectAddress(const char* from, const char* location);

// The entry of CURLOPT_RESOLVE that hands libcurl the host's addresses ("HOST:PORT:ADDR[,ADDR]"), so
// that it connects to them without looking the name up itself.
std::string ResolveEntry(const LegHost& host, const HostAddresses& addresses);

}  // namespace platform
