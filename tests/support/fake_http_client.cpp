/*
 * Keeps requests in a map under rising ids, so the first entry is the oldest one open.
 */
#include "support/fake_http_client.h"

platform::HttpClient::RequestId FakeHttpClient::Get(const QString& url, const platform::HttpLimits& limits,
                                                    Done done) {
  // Ids start at 1, which leaves 0 to mean a refused address.
  if (!platform::IsHttpAddress(url)) return 0;
  pending_[nextId_] = {url, limits, std::move(done)};
  return nextId_++;
}

QString FakeHttpClient::PendingUrl() const {
  return pending_.empty() ? QString() : pending_.begin()->second.url;
}

platform::HttpLimits FakeHttpClient::PendingLimits() const {
  return pending_.empty() ? DefaultLimits() : pending_.begin()->second.limits;
}

bool FakeHttpClient::Answer(const platform::HttpResponse& response) {
  if (pending_.empty()) return false;
  const Done done = std::move(pending_.begin()->second.done);
  // Removed before the callback runs, so a Get made inside it finds this request already closed.
  pending_.erase(pending_.begin());
  if (done) done(response);
  return true;
}
