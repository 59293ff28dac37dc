#pragma once

#include "platform/http/http_client.h"
#include "platform/net/host_lookups.h"

// The HTTP module: the HTTP client over libcurl, built as a shared object of its own and loaded
// beside the program at its first download, so that libcurl and the libraries it brings (TLS, the
// Kerberos chain) stay out of the program's start. libcurl bounds a transfer from its first byte,
// the head included, and stops it at once on the UI thread; Qt Network read on in a thread of its
// own into a buffer without bound after a transfer was given up.

namespace platform {

// The module's file, in the program's folder.
inline constexpr char kHttpModuleFile[] = "tolvek-http.so";

}  // namespace platform

// The module's entry: a new client within these limits, which the caller owns, whose host names are
// looked up by the program's resolver, lookups.
extern "C" platform::HttpClient* tolvek_http_create(const platform::HttpLimits* limits,
                                                    platform::HostLookups* lookups);
