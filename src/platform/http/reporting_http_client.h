#pragma once

#include <QString>

#include "platform/http/download_failure_log.h"
#include "platform/http/http_client.h"

namespace platform {

// Fetches through another client and tells the log of each download that fails, under the name its
// caller knows it by: an answer that is no 2xx or never came whole, an address refused, and a body
// the caller could not use (ReportFailure). A cancelled download is no failure.
class ReportingHttpClient final : public HttpClient {
 public:
  ReportingHttpClient(HttpClient& http, DownloadFailureLog& log, QString what)
      : http_(http), log_(log), what_(std::move(what)) {}

  using HttpClient::Get;
  RequestId Get(const QString& url, const HttpLimits& limits, Done done) override;
  void Cancel(RequestId id) override { http_.Cancel(id); }
  HttpLimits DefaultLimits() const override { return http_.DefaultLimits(); }
  void ReportFailure(const QString& url, const QString& reason) override { log_.Report(what_, url, reason); }

 private:
  HttpClient& http_;
  DownloadFailureLog& log_;
  QString what_;
};

}  // namespace platform
