/*
 * Takes a leg's address apart with libcurl's URL parser, works out where a redirect leads, and
 * writes looked-up addresses as a CURLOPT_RESOLVE entry. ResolveEntry uses the name and port of
 * the LegHost that ReadLegHost gives. Nothing is kept between calls.
 */
#include "platform/http/leg_host.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>

#include <memory>

namespace platform {
namespace {

using ParsedUrl = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

// libcurl allocates the text, so it is copied and then freed with curl_free; a part that cannot be
// had comes back as nothing.
std::optional<std::string> Part(const ParsedUrl& url, CURLUPart part, unsigned int flags) {
  char* text = nullptr;
  if (curl_url_get(url.get(), part, &text, flags) != CURLUE_OK || text == nullptr) return std::nullopt;
  std::string copy(text);
  curl_free(text);
  return copy;
}

// inet_pton accepts no brackets, so an IPv6 literal must come without them; the in6_addr has room
// for an IPv4 result too.
bool IsNumeric(const std::string& host) {
  in6_addr bytes{};
  return inet_pton(AF_INET, host.c_str(), &bytes) == 1 || inet_pton(AF_INET6, host.c_str(), &bytes) == 1;
}

// The address in CURLOPT_RESOLVE's form: IPv6 in brackets.
std::string AddressText(const SocketAddress& address) {
  char text[INET6_ADDRSTRLEN] = {};
  if (address.storage.ss_family == AF_INET) {
    const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address.storage);
    return inet_ntop(AF_INET, &ipv4.sin_addr, text, sizeof text) ? text : "";
  }
  const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(address.storage);
  if (!inet_ntop(AF_INET6, &ipv6.sin6_addr, text, sizeof text)) return "";
  std::string bracketed(1, '[');
  bracketed.append(text).push_back(']');
  return bracketed;
}

}  // namespace

std::optional<LegHost> ReadLegHost(const char* url) {
  const ParsedUrl parsed(curl_url(), curl_url_cleanup);
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url, 0) != CURLUE_OK) return std::nullopt;
  auto scheme = Part(parsed, CURLUPART_SCHEME, 0);
  auto name = Part(parsed, CURLUPART_HOST, CURLU_PUNYCODE);
  auto port = Part(parsed, CURLUPART_PORT, CURLU_DEFAULT_PORT);
  if (!scheme || !name || name->empty() || !port) return std::nullopt;
  // "[::1]" becomes "::1", the form IsNumeric needs.
  if (name->size() >= 2 && name->front() == '[' && name->back() == ']')
    *name = name->substr(1, name->size() - 2);
  // Worked out before the name is moved into the result.
  const bool numeric = IsNumeric(*name);
  return LegHost{std::move(*scheme), std::move(*name), std::move(*port), numeric};
}

std::optional<std::string> RedirectAddress(const char* from, const char* location) {
  const ParsedUrl parsed(curl_url(), curl_url_cleanup);
  // The second set acts on a handle that already holds from, so a relative location is resolved:
  // "z" against the path /x/y gives /x/z.
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, from, 0) != CURLUE_OK ||
      curl_url_set(parsed.get(), CURLUPART_URL, location, CURLU_URLENCODE | CURLU_ALLOW_SPACE) != CURLUE_OK) {
    return std::nullopt;
  }
  return Part(parsed, CURLUPART_URL, 0);
}

std::string ResolveEntry(const LegHost& host, const HostAddresses& addresses) {
  // Held for the cache's minute, not for good, so the names a server makes up do not pile up in it;
  // libcurl uses the entry within the leg that brought it.
  std::string entry = "+" + host.name + ":" + host.port + ":";
  // Cleared only once an address is written, so one skipped at the front leaves no leading comma.
  bool first = true;
  for (const SocketAddress& address : addresses) {
    const std::string text = AddressText(address);
    if (text.empty()) continue;
    entry += (first ? "" : ",") + text;
    first = false;
  }
  return entry;
}

}  // namespace platform
