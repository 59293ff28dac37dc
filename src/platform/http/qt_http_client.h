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
  // Lets the reply go and has done run with the response from the event loop, unless the request
  // is cancelled first.
  void Finish(RequestId id, HttpResponse response);
  void Deliver(RequestId id, const HttpResponse& response);
  // Ends the reply's transfer; nothing of it reaches this client afterwards.
  static void Release(QNetworkReply& reply);

  struct Request {
    QNetworkReply* reply;  // null once the transfer has ended and done waits to run
    Done done;
  };

  HttpLimits limits_;
  QNetworkAccessManager manager_;
  std::map<RequestId, Request> requests_;
  RequestId nextId_ = 1;
};

}  // namespace platform
