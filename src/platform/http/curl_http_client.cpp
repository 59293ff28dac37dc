#include "platform/http/curl_http_client.h"

#include <utility>

namespace platform {

CurlHttpClient::CurlHttpClient(HostLookups& lookups, HttpLimits limits)
    : lookups_(lookups),
      limits_(limits),
      loop_([this](CURL* easy, CURLcode result) { Ended(easy, result); }) {}

CurlHttpClient::~CurlHttpClient() {
  for (auto& [id, request] : requests_) {
    if (request.transfer) loop_.Remove(request.transfer->Handle());
  }
}

HttpClient::RequestId CurlHttpClient::Get(const QString& url, const HttpLimits& limits, Done done) {
  if (!IsHttpAddress(url)) return 0;
  const RequestId id = nextId_++;
  // Given up from the event loop, not from inside the transfer's own timer.
  auto transfer = std::make_unique<BoundedTransfer>(url, limits, [this, id](HttpResponse response) {
    QMetaObject::invokeMethod(
        &context_, [this, id, response = std::move(response)] { Finish(id, response); },
        Qt::QueuedConnection);
  });
  byHandle_[transfer->Handle()] = id;
  const Request& request = requests_[id] = {std::move(transfer), nullptr, std::move(done)};
  // A transfer libcurl refuses to set up fails as any other does, from the event loop.
  if (!request.transfer->Ready()) {
    Finish(id, request.transfer->Response(CURLE_FAILED_INIT));
  } else {
    StartLeg(id);
  }
  return id;
}

void CurlHttpClient::Cancel(RequestId id) {
  const auto it = requests_.find(id);
  if (it == requests_.end()) return;
  Drop(std::move(it->second.transfer));
  requests_.erase(it);
}

void CurlHttpClient::StartLeg(RequestId id) {
  Request& request = requests_.at(id);
  const std::optional<LegHost>& host = request.transfer->Host();
  if (!host) return Finish(id, BoundedTransfer::Failure(QStringLiteral("an address libcurl cannot read")));
  if (host->numeric) return RunLeg(id);
  request.lookup =
      lookups_.Lookup(host->name, [this, id](const HostAddresses& addresses) { Looked(id, addresses); });
}

void CurlHttpClient::Looked(RequestId id, const HostAddresses& addresses) {
  Request& request = requests_.at(id);
  request.lookup.reset();
  if (addresses.empty()) {
    const QString host = QString::fromStdString(request.transfer->Host()->name);
    return Finish(id, BoundedTransfer::Failure(QStringLiteral("no address found for the host %1").arg(host)));
  }
  request.transfer->Pin(addresses);
  RunLeg(id);
}

void CurlHttpClient::RunLeg(RequestId id) {
  const Request& request = requests_.at(id);
  if (!request.transfer->Ready() || !loop_.Add(request.transfer->Handle())) {
    Finish(id, request.transfer->Response(CURLE_FAILED_INIT));
  }
}

void CurlHttpClient::Ended(CURL* easy, CURLcode result) {
  const auto it = byHandle_.find(easy);
  if (it == byHandle_.end()) return;
  const RequestId id = it->second;
  // Out of the multi handle before its next leg, which adds it again.
  loop_.Remove(easy);
  if (auto response = requests_.at(id).transfer->EndLeg(result)) return Finish(id, std::move(*response));
  StartLeg(id);
}

// The transfer is gone, and with it its connection, before done runs, so a request done starts
// never waits behind it.
void CurlHttpClient::Finish(RequestId id, HttpResponse response) {
  const auto it = requests_.find(id);
  if (it == requests_.end() || !it->second.transfer) return;
  it->second.lookup.reset();
  Drop(std::move(it->second.transfer));
  QMetaObject::invokeMethod(
      &context_, [this, id, response = std::move(response)] { Deliver(id, response); }, Qt::QueuedConnection);
}

// The request is gone before done runs, so done may start or cancel requests freely.
void CurlHttpClient::Deliver(RequestId id, const HttpResponse& response) {
  const auto it = requests_.find(id);
  if (it == requests_.end()) return;
  const Done done = std::move(it->second.done);
  requests_.erase(it);
  if (done) done(response);
}

void CurlHttpClient::Drop(std::unique_ptr<BoundedTransfer> transfer) {
  if (!transfer) return;
  byHandle_.erase(transfer->Handle());
  loop_.Remove(transfer->Handle());
}

}  // namespace platform
