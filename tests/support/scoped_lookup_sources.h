#pragma once

#include <string>
#include <utility>

#include "platform/net/program_resolver.h"

// Has the program's resolver look names up in these sources for the test's length, then in the
// system's again; answers kept before and after are forgotten either way.
class ScopedLookupSources {
 public:
  explicit ScopedLookupSources(platform::LookupSources sources) {
    platform::ProgramResolver::Instance().UseSources(std::move(sources));
  }
  // Asks these name servers alone ("127.0.0.1:5353").
  explicit ScopedLookupSources(std::string nameServers)
      : ScopedLookupSources(platform::LookupSources{.nameServers = std::move(nameServers)}) {}
  ~ScopedLookupSources() { platform::ProgramResolver::Instance().UseSources({}); }
  ScopedLookupSources(const ScopedLookupSources&) = delete;
  ScopedLookupSources& operator=(const ScopedLookupSources&) = delete;
};
