#pragma once

#include "platform/http/http_client.h"

// The HTTP module: the HTTP client over Qt Network, built as a shared object of its own and loaded
// beside the program at its first download, so that Qt Network and the libraries it brings (the
// Kerberos chain, the proxy resolver) stay out of the program's start.

namespace platform {

// The module's file, in the program's folder.
inline constexpr char kHttpModuleFile[] = "tolvek-http.so";

}  // namespace platform

// The module's entry: a new client within these limits, which the caller owns.
extern "C" platform::HttpClient* tolvek_http_create(const platform::HttpLimits* limits);
