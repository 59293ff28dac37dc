#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace hall {

// The demo's stand-in for the site's web pages: the settings file that names their host, and the
// small pages the demo's picture server answers with under it.

// The key the laid-out settings sign the membership page with; the demo's page checks nothing.
inline constexpr char kDemoMemberKey[] = "pelsakey";

struct DemoPage {
  const char* path;   // as the table asks for it, without the query
  const char* title;  // UTF-8
};
std::span<const DemoPage> DemoSitePages();
// A small UTF-8 HTML page saying which of the site's pages it stands in for.
std::string DemoPageHtml(const DemoPage& page);

// The host and port of an http address ("127.0.0.1:8080" of "http://127.0.0.1:8080/res/"), or
// empty when it names none.
std::string HostOf(std::string_view address);

// Writes "site.ini" into the game folder: the host of the site's pages and the membership key. An
// empty error when written; else what failed.
std::string WriteSiteFile(const std::filesystem::path& gameFolder, std::string_view host);

}  // namespace hall
