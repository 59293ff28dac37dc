#include "platform/http/curl_http_client.h"

#include <utility>

namespace platform {

CurlHttpClient::CurlHttpClient(HttpLimits limits)
    : limits_(limits), loop_([this](CURL* easy, CURLcode result) { Ended(easy, result); }) {}

CurlHttpClient::~CurlHttpClient() {
  for (auto& [id, request] : requests_) {
    if (request.transfer) loop_.Remove(request.transfer->Handle());
  }
}

HttpClient::RequestId CurlHttpClient::Get(const QString& url, const HttpLimits& limits, Done done) {
  if (!IsHttpAddress(url)) return 0;
  const RequestId id = nextId_++;
  // Given up from the event loop, not from inside the transfer's own timer.
  auto transfer = std::make_unique<BoundedTransfer>(url, limits, [this, id] {
    QMetaObject::invokeMethod(
        &context_,
        [this, id] {
          const auto it = requests_.find(id);
          if (it != requests_.end() && it->second.transfer) Finish(id, it->second.transfer->Stalled());
        },
        Qt::QueuedConnection);
  });
  CURL* const easy = transfer->Handle();
  byHandle_[easy] = id;
  const Request& request = requests_[id] = {std::move(transfer), std::move(done)};
  // A transfer libcurl refuses to set up or to take fails as any other does, from the event loop.
  if (!request.transfer->Ready() || !loop_.Add(easy)) {
    Finish(id, request.transfer->Response(CURLE_FAILED_INIT));
  }
  return id;
}

void CurlHttpClient::Cancel(RequestId id) {
  const auto it = requests_.find(id);
  if (it == requests_.end()) return;
  Drop(std::move(it->second.transfer));
  requests_.erase(it);
}

void CurlHttpClient::Ended(CURL* easy, CURLcode result) {
  const auto it = byHandle_.find(easy);
  if (it == byHandle_.end()) return;
  const RequestId id = it->second;
  Finish(id, requests_.at(id).transfer->Response(result));
}

// The transfer is gone, and with it its connection, before done runs, so a request done starts
// never waits behind it.
void CurlHttpClient::Finish(RequestId id, HttpResponse response) {
  const auto it = requests_.find(id);
  if (it == requests_.end() || !it->second.transfer) return;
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
