#pragma once

#include <QNetworkAccessManager>
#include <map>

#include "platform/http/http_client.h"

class QNetworkReply;

namespace platform {

// HTTP over Qt's network access manager.
class QtHttpClient final : public HttpClient {
 public:
  explicit QtHttpClient(HttpLimits limits = {});
  ~QtHttpClient() override;

  using HttpClient::Get;
  RequestId Get(const QString& url, const HttpLimits& limits, Done done) override;
  void Cancel(RequestId id) override;
  HttpLimits DefaultLimits() const override { return limits_; }

 private:
  void Finish(RequestId id, const HttpResponse& response);
  // Takes a request out and lets its reply go; nothing of it runs afterwards.
  Done Drop(RequestId id);

  struct Request {
    QNetworkReply* reply;
    Done done;
  };

  HttpLimits limits_;
  QNetworkAccessManager manager_;
  std::map<RequestId, Request> requests_;
  RequestId nextId_ = 1;
};

}  // namespace platform
