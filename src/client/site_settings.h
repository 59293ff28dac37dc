#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace client {

// The site's settings from "site.ini" in the program folder, section "site". A value that is
// missing or not of its form reads as empty; the key has no built-in value.
struct SiteSettings {
  std::string host;       // host of the site's web pages: a bare host name, optionally ":port"
  std::string memberKey;  // signs the membership page's query; never logged, shown or written
};

// Letters, digits and "-" in dot-separated labels, then optionally ":" and a port 1..65535; nothing
// that could carry a path, a user or a query into an address.
bool IsBareHost(std::string_view host);
// Eight lower-case letters.
bool IsMemberKey(std::string_view key);

SiteSettings ReadSiteSettings(const std::filesystem::path& programFolder);

}  // namespace client
