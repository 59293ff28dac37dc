#pragma once

#include <string>
#include <utility>

#include "platform/http/on_demand_http_client.h"

// The program's own HTTP client: the module the build put beside the table program, asking the
// system's name servers or those given.
inline platform::OnDemandHttpClient RealHttpClient(platform::HttpLimits limits = {}, std::string nameServers = {}) {
  return platform::OnDemandHttpClient(TOLVEK_HTTP_MODULE, limits, std::move(nameServers));
}
