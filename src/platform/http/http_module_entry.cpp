#include "platform/http/http_module.h"
#include "platform/http/qt_http_client.h"

extern "C" __attribute__((visibility("default"))) platform::HttpClient* tolvek_http_create(
    const platform::HttpLimits* limits) {
  return new platform::QtHttpClient(*limits);
}
