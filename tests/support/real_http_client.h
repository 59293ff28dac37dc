#pragma once

#include "platform/http/on_demand_http_client.h"

// The program's own HTTP client: the module the build put beside the table program, looking hosts up
// by the program's resolver (ScopedLookupSources names the name servers it asks).
inline platform::OnDemandHttpClient RealHttpClient(platform::HttpLimits limits = {}) {
  return platform::OnDemandHttpClient(TOLVEK_HTTP_MODULE, limits);
}
