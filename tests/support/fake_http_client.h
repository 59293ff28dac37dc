#pragma once

#include <QString>
#include <map>

#include "platform/http/http_client.h"

// Records the GETs with their limits; the test answers them when it likes.
class FakeHttpClient final : public platform::HttpClient {
 public:
  using HttpClient::Get;
  RequestId Get(const QString& url, const platform::HttpLimits& limits, Done done) override;
  void Cancel(RequestId id) override { pending_.erase(id); }
  platform::HttpLimits DefaultLimits() const override { return {}; }

  // The address of the oldest open request, or empty.
  QString PendingUrl() const;
  // The limits of the oldest open request; the default ones when none is open.
  platform::HttpLimits PendingLimits() const;
  int PendingCount() const { return static_cast<int>(pending_.size()); }
  // Answers the oldest open request; false when none is open.
  bool Answer(const platform::HttpResponse& response);

 private:
  struct Request {
    QString url;
    platform::HttpLimits limits;
    Done done;
  };
  std::map<RequestId, Request> pending_;
  RequestId nextId_ = 1;
};
