/*
 * Wraps each request's done so that a failed response is logged before the caller hears of it.
 */
#include "platform/http/reporting_http_client.h"

namespace platform {

HttpClient::RequestId ReportingHttpClient::Get(const QString& url, const HttpLimits& limits, Done done) {
  const RequestId id =
      http_.Get(url, limits, [this, url, done = std::move(done)](const HttpResponse& response) {
        if (!response.ok) ReportFailure(url, response.error);
        done(response);
      });
  // A refused address never runs done, so its failure is told here.
  if (id == 0) ReportFailure(url, QStringLiteral("not an http or https address"));
  return id;
}

}  // namespace platform
