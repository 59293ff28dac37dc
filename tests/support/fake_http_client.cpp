#include "support/fake_http_client.h"

platform::HttpClient::RequestId FakeHttpClient::Get(const QString& url, Done done) {
  if (!platform::IsHttpAddress(url)) return 0;
  pending_[nextId_] = {url, std::move(done)};
  return nextId_++;
}

QString FakeHttpClient::PendingUrl() const {
  return pending_.empty() ? QString() : pending_.begin()->second.url;
}

bool FakeHttpClient::Answer(const platform::HttpResponse& response) {
  if (pending_.empty()) return false;
  const Done done = std::move(pending_.begin()->second.done);
  pending_.erase(pending_.begin());
  if (done) done(response);
  return true;
}
