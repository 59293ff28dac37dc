#pragma once

#include <QObject>
#include <map>
#include <memory>

#include "platform/http/bounded_transfer.h"
#include "platform/http/curl_event_loop.h"
#include "platform/http/http_client.h"

namespace platform {

// HTTP over libcurl, on the UI thread's event loop: each request a bounded transfer of its own.
class CurlHttpClient final : public HttpClient {
 public:
  explicit CurlHttpClient(HttpLimits limits = {});
  ~CurlHttpClient() override;

  using HttpClient::Get;
  RequestId Get(const QString& url, const HttpLimits& limits, Done done) override;
  void Cancel(RequestId id) override;
  HttpLimits DefaultLimits() const override { return limits_; }

 private:
  struct Request {
    std::unique_ptr<BoundedTransfer> transfer;  // null once ended and done waits to run
    Done done;
  };

  void Ended(CURL* easy, CURLcode result);
  // Ends the transfer, which lets its connection go, and has done run with the response from the
  // event loop, unless the request is cancelled first.
  void Finish(RequestId id, HttpResponse response);
  void Deliver(RequestId id, const HttpResponse& response);
  void Drop(std::unique_ptr<BoundedTransfer> transfer);

  HttpLimits limits_;
  CurlEventLoop loop_;
  std::map<RequestId, Request> requests_;
  std::map<CURL*, RequestId> byHandle_;
  RequestId nextId_ = 1;
  QObject context_;
};

}  // namespace platform
