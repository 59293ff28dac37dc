#pragma once

#include <QObject>
#include <map>
#include <memory>

#include "platform/http/bounded_transfer.h"
#include "platform/http/curl_event_loop.h"
#include "platform/http/http_client.h"
#include "platform/net/host_lookups.h"

namespace platform {

// HTTP over libcurl, on the UI thread's event loop: each request a bounded transfer of its own, whose
// hosts are looked up on the same loop.
class CurlHttpClient final : public HttpClient {
 public:
  // Host names are looked up by lookups, the program's resolver.
  explicit CurlHttpClient(HostLookups& lookups, HttpLimits limits = {});
  ~CurlHttpClient() override;

  using HttpClient::Get;
  RequestId Get(const QString& url, const HttpLimits& limits, Done done) override;
  void Cancel(RequestId id) override;
  HttpLimits DefaultLimits() const override { return limits_; }

 private:
  struct Request {
    std::unique_ptr<BoundedTransfer> transfer;  // null once ended and done waits to run
    std::unique_ptr<HostLookup> lookup;         // while the host of the transfer's next leg is looked up
    Done done;
  };

  // Looks the next leg's host up, unless it is numeric, then runs the leg.
  void StartLeg(RequestId id);
  void Looked(RequestId id, const HostAddresses& addresses);
  void RunLeg(RequestId id);
  void Ended(CURL* easy, CURLcode result);
  // Ends the transfer, which lets its connection and any lookup go, and has done run with the
  // response from the event loop, unless the request is cancelled first.
  void Finish(RequestId id, HttpResponse response);
  void Deliver(RequestId id, const HttpResponse& response);
  void Drop(std::unique_ptr<BoundedTransfer> transfer);

  HostLookups& lookups_;
  HttpLimits limits_;
  CurlEventLoop loop_;
  std::map<RequestId, Request> requests_;
  std::map<CURL*, RequestId> byHandle_;
  RequestId nextId_ = 1;
  QObject context_;
};

}  // namespace platform
