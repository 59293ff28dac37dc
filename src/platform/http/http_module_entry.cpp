#include <curl/curl.h>

#include "platform/http/curl_http_client.h"
#include "platform/http/http_module.h"

extern "C" __attribute__((visibility("default"))) platform::HttpClient* tolvek_http_create(
    const platform::HttpLimits* limits, platform::HostLookups* lookups) {
  // Once for the process: every client shares libcurl's set-up.
  [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  return new platform::CurlHttpClient(*lookups, *limits);
}
